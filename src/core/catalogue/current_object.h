#pragma once

#include <QString>

#include <optional>

namespace vornik {

struct OpenProject;
class TreeList;

// When the tree's selected line is an object line, it becomes the current object (true); otherwise
// the current object stays as it is.
bool TakeCurrentObjectFromSelection(const TreeList &objectTree, OpenProject &project);

// The kind tag of the tree's selected line when it is an object line: the object that placing
// and drawing put on the map.
std::optional<QString> SelectedObjectTag(const TreeList &objectTree);

} // namespace vornik
