/*
 * Shows the start window: two large buttons and a list of recent projects. The list view is bound
 * directly to the main window's context.recentProjects. Both buttons and a double-click on a
 * recent line go through the main window's runProjectCommand, and the list is redrawn afterwards.
 * The list's context menu removes the selected entry. Each showing first prunes the recent list
 * and then redraws it. Closing the window enables the main window again.
 */
#include "ui/tnw.h"

#include "core/project/new_project.h"
#include "core/project/open_project_file.h"
#include "core/project/recent_projects.h"
#include "core/treelist/tree_list.h"
#include "core/interaction/error_guard.h"
#include "ui/tmap_editor.h"
#include "ui/tree_list_view.h"
#include "widgets/window_placement.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace vornik {

namespace {

// The same bold 20-pixel caption and 220×64 minimum size for both buttons keep them the same size
// whatever the caption.
QPushButton *bigButton(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    QFont font = button->font();
    font.setBold(true);
    font.setPixelSize(20);
    button->setFont(font);
    button->setMinimumSize(220, 64);
    QPalette colours = button->palette();
    colours.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    button->setPalette(colours);
    return button;
}

} // namespace

TNW::TNW(TMap_Editor &mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_main(mainWindow)
{
    setWindowTitle(QStringLiteral("Начало работы"));
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    m_open = bigButton(QStringLiteral("Открыть проект"), this);
    m_new = bigButton(QStringLiteral("Новый проект"), this);
    buttons->addWidget(m_open);
    buttons->addWidget(m_new);
    layout->addLayout(buttons);

    auto *recentGroup = new QGroupBox(QStringLiteral("Недавно открытые проекты:"), this);
    auto *recentLayout = new QVBoxLayout(recentGroup);
    // The view reads the context's recentProjects list itself, so changes to that list appear only
    // after m_recent->refresh().
    m_recent = new TreeListView(mainWindow.context().recentProjects, recentGroup);
    m_recent->setRootIsDecorated(false);
    m_recent->setMinimumHeight(160);
    recentLayout->addWidget(m_recent);
    layout->addWidget(recentGroup, 1);

    auto *menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("Удалить")), &QAction::triggered, this, &TNW::removeSelectedRecent);
    connect(m_recent, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &at) { menu->popup(m_recent->viewport()->mapToGlobal(at)); });
    connect(m_recent, &TreeListView::lineDoubleClicked, this, &TNW::openSelectedRecent);
    connect(m_open, &QPushButton::clicked, this,
            [this] { runProjectCommand([this] { return OpenProjectFile(m_main.context(), QString()); }); });
    connect(m_new, &QPushButton::clicked, this,
            [this] { runProjectCommand([this] { return NewProject(m_main.context()); }); });
    // Starts at the size hint, but at least 480×300.
    resize(sizeHint().expandedTo(QSize(480, 300)));
}

void TNW::runProjectCommand(const std::function<bool()> &command)
{
    // The list is redrawn whatever the command returned, because the command may have changed the
    // recent list.
    m_main.runProjectCommand(command);
    m_recent->refresh();
}

void TNW::openSelectedRecent()
{
    TreeList &recent = m_main.context().recentProjects;
    // With no entries there is no selected line to read the path from.
    if (recent.isEmpty())
        return;
    const QString path = recent.text(recent.selected());
    runProjectCommand([this, &path] { return OpenProjectFile(m_main.context(), path); });
}

void TNW::removeSelectedRecent()
{
    TreeList &recent = m_main.context().recentProjects;
    if (recent.isEmpty())
        return;
    const QString path = recent.text(recent.selected());
    // Removal goes through RunGuarded, and the list is redrawn afterwards even when removal
    // failed.
    RunGuarded(m_main.context().dialogs, [&] { RemoveRecentProject(recent, m_main.context().installFolder, path); });
    m_recent->refresh();
}

void TNW::showEvent(QShowEvent *event)
{
    CentreOnScreen(this);
    // Pruning runs before the refresh on every showing, so the view shows the pruned list.
    RunGuarded(m_main.context().dialogs, [this] { PruneRecentProjects(m_main.context().recentProjects, m_main.context().installFolder); });
    m_recent->refresh();
    QWidget::showEvent(event);
}

void TNW::closeEvent(QCloseEvent *event)
{
    // Enables the main window again when this window closes.
    m_main.setEnabled(true);
    QWidget::closeEvent(event);
}

} // namespace vornik
