#pragma once

class QMenu;
class QWidget;

namespace vornik {

class MapHistory;

// "Отменить" and "Повторить" of the menu "Правка": they name the step of the canvas's map they
// would undo or redo, and are enabled only when there is one.
void AddUndoRedo(QMenu *menu, MapHistory &history);

} // namespace vornik
