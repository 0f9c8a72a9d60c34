#pragma once

class QMenu;
class QWidget;

namespace vornik {

class SelectionActions;

// The context menu of the selection tool.
QMenu *MakeSelectionMenu(const SelectionActions &actions, QWidget *parent);

} // namespace vornik
