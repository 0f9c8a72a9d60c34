#pragma once

class QMenu;
class QWidget;

namespace vornik {

class MapHistory;

class SelectionActions;

// The menu "Правка": "Отменить" and "Повторить", which name the step of the canvas's map they
// would undo or redo and are enabled only when there is one, then the commands on the selection.
void FillEditMenu(QMenu *menu, MapHistory &history, const SelectionActions &selection);

} // namespace vornik
