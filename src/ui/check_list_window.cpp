/*
 * Shows the last check's problems in a tool window beside the main window. showProblems copies the
 * problems and rebuilds one flat row per problem in the same order. A double-click therefore maps
 * the row index straight back into m_problems and emits problemActivated. The window title carries
 * the count, and the window is placed only when it was hidden, so a window the user moved stays
 * put on later checks.
 */
#include "ui/check_list_window.h"

#include "core/checks/check_texts.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vornik {

namespace {

// The enum order is the column order, and the header labels in the constructor must follow it;
// kColumnCount stays last to count the columns.
enum Column { kSeverity, kMap, kObject, kPosition, kText, kColumnCount };
constexpr QSize kInitialSize(620, 300);

// Warning, and any value not listed, falls through to the same blue after the switch.
QColor severityColour(Severity severity)
{
    switch (severity) {
    case Severity::Blocking:
        return QColor(180, 0, 0);
    case Severity::Error:
        return QColor(160, 80, 0);
    case Severity::Warning:
        break;
    }
    return QColor(0, 0, 128);
}

} // namespace

CheckListWindow::CheckListWindow(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool), m_mainWindow(mainWindow), m_list(new QTreeWidget(this))
{
    setWindowTitle(check_texts::nothingFound());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    m_list->setColumnCount(kColumnCount);
    m_list->setHeaderLabels({QStringLiteral("Серьёзность"), QStringLiteral("Карта"), QStringLiteral("Объект"),
                             QStringLiteral("Положение"), QStringLiteral("Что не так")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setStretchLastSection(true);
    resize(kInitialSize);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        const int row = m_list->indexOfTopLevelItem(item);
        // The bounds check turns a click on no valid row (index -1, or past the stored problems)
        // into nothing.
        if (row >= 0 && row < int(m_problems.size()))
            emit problemActivated(m_problems[row]);
    });
}

void CheckListWindow::showProblems(const Problems &problems)
{
    // The copy is stored before the rows are rebuilt, so row indexes match it.
    m_problems = problems;
    m_list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(int(problems.size()));
    for (const Problem &problem : problems) {
        QStringList columns(kColumnCount);
        columns[kSeverity] = SeverityText(problem.severity);
        columns[kMap] = problem.map;
        columns[kObject] = problem.tag;
        // A problem without a position leaves that cell empty.
        if (problem.position)
            columns[kPosition] = QStringLiteral("%1, %2").arg(problem.position->x()).arg(problem.position->y());
        columns[kText] = problem.text;
        auto *item = new QTreeWidgetItem(columns);
        item->setForeground(kSeverity, severityColour(problem.severity));
        // The tooltip shows the full text when the stretched last column cuts it short.
        item->setToolTip(kText, problem.text);
        items << item;
    }
    m_list->addTopLevelItems(items);
    // Every column but kText is fitted to its contents; kText stretches to fill the rest.
    for (int column = kSeverity; column < kText; ++column)
        m_list->resizeColumnToContents(column);
    setWindowTitle(problems.empty() ? check_texts::nothingFound() : check_texts::foundCount(int(problems.size())));
    if (!isVisible())
        placeBesideMainWindow();
    show();
    // raise brings an already open window back above others.
    raise();
}

void CheckListWindow::placeBesideMainWindow()
{
    // To the right of the main window when the screen has room, otherwise over its right edge.
    const QRect main = m_mainWindow->frameGeometry();
    const QScreen *screen = m_mainWindow->screen() != nullptr ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    // Falls back to the primary screen, then to the main window's own frame when there is no
    // screen at all.
    const QRect room = screen != nullptr ? screen->availableGeometry() : main;
    int x = main.right() + 1;
    // Example: room right 1919 and width 620; main right 1000 gives x = 1001 and fits. Main right
    // 1500 would end at 2121, so x becomes 1299, over the main window.
    if (x + width() > room.right())
        x = std::max(room.left(), room.right() - width());
    // The top lines up with the main window, clamped so the bottom stays on screen; a window
    // taller than the room goes to its top.
    move(x, std::clamp(main.top(), room.top(), std::max(room.top(), room.bottom() - height())));
}

} // namespace vornik
