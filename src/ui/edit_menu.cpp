/*
 * Fills the edit menu with undo and redo actions made by the map history's undo group, then adds
 * the selection commands after a separator.
 */
#include "ui/edit_menu.h"

#include "core/map/map_history.h"
#include "ui/selection_actions.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace vornik {

void FillEditMenu(QMenu *menu, MapHistory &history, const SelectionActions &selection)
{
    QAction *undo = history.group().createUndoAction(menu, QStringLiteral("Отменить"));
    // Undo uses the platform's standard undo keys.
    undo->setShortcuts(QKeySequence::Undo);
    // Both usual redo keys, whichever of them the platform's standard names.
    QAction *redo = history.group().createRedoAction(menu, QStringLiteral("Повторить"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menu->addAction(undo);
    menu->addAction(redo);
    menu->addSeparator();
    selection.addTo(menu);
}

} // namespace vornik
