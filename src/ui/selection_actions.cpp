/*
 * Builds the six selection commands as actions attached to the canvas's view, each with a caption
 * and a shortcut, and each running its command through the canvas. Cut and copy hand any data they
 * return to the clipboard, and paste hands the clipboard's data to the canvas at the pointer.
 * addTo lays the actions out in a menu, with one separator before select all.
 */
#include "ui/selection_actions.h"

#include "core/map/selection_commands.h"
#include "ui/canvas_widget.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>

namespace vornik {

SelectionActions::SelectionActions(EditorContext &context, CanvasWidget *canvas)
    : QObject(canvas)
    , m_context(context)
    , m_canvas(canvas)
{
    // An empty pointer leaves the clipboard as it was; otherwise the clipboard takes ownership of
    // the released data.
    const auto toClipboard = [](std::unique_ptr<QMimeData> mime) {
        if (mime)
            QGuiApplication::clipboard()->setMimeData(mime.release());
    };
    cut = make(QStringLiteral("Вырезать"), QKeySequence::Cut,
               [this, toClipboard] { toClipboard(CutSelection(m_context)); });
    copy = make(QStringLiteral("Копировать"), QKeySequence::Copy,
                [this, toClipboard] { toClipboard(CopySelection(m_context)); });
    paste = make(QStringLiteral("Вставить"), QKeySequence::Paste, [this] {
        // The clipboard may hold no data at all, and then paste does nothing.
        if (const QMimeData *mime = QGuiApplication::clipboard()->mimeData())
            m_canvas->pasteAtPointer(*mime);
    });
    duplicate = make(QStringLiteral("Дублировать"), QKeySequence(Qt::CTRL | Qt::Key_D),
                     [this] { DuplicateSelection(m_context); });
    remove = make(QStringLiteral("Удалить"), QKeySequence::Delete, [this] { DeleteSelection(m_context); });
    selectAll = make(QStringLiteral("Выделить всё"), QKeySequence::SelectAll, [this] { SelectAll(m_context); });
}

QAction *SelectionActions::make(const QString &caption, const QKeySequence &keys, const std::function<void()> &command)
{
    auto *action = new QAction(caption, this);
    action->setShortcut(keys);
    // The keys belong to the canvas: in the object tree, the map list or a field they keep their
    // own meaning (the menu items act on the canvas from anywhere).
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Added to the canvas's view, so that the shortcut context below ties the keys to that view
    // and its children.
    m_canvas->view()->addAction(action);
    // The command is captured by value and run through the canvas's run rather than called
    // directly.
    connect(action, &QAction::triggered, this, [this, command] { m_canvas->run(command); });
    return action;
}

QList<QAction *> SelectionActions::inMenuOrder() const
{
    // The null between remove and select all is the menu's only separator once addTo lays the
    // items out.
    return {cut, copy, paste, duplicate, remove, nullptr, selectAll};
}

void SelectionActions::addTo(QMenu *menu) const
{
    for (QAction *action : inMenuOrder()) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
}

} // namespace vornik
