/*
 * Turns the tree's selected line into the project's current object: SelectedObjectTag keeps only
 * object lines, and TakeCurrentObjectFromSelection splits that tag into name and kind.
 */
#include "core/catalogue/current_object.h"

#include "core/catalogue/kind_tag.h"
#include "core/project/open_project.h"
#include "core/treelist/tree_list.h"

namespace vornik {

bool TakeCurrentObjectFromSelection(const TreeList &objectTree, OpenProject &project)
{
    const std::optional<QString> tag = SelectedObjectTag(objectTree);
    if (!tag)
        return false;
    project.currentObjectName = NameOfTag(*tag);
    project.currentObjectKind = KindOfTag(*tag);
    return true;
}

std::optional<QString> SelectedObjectTag(const TreeList &objectTree)
{
    // Items count from 1; a selected() of 0 means no line is selected.
    if (objectTree.isEmpty() || objectTree.selected() == 0)
        return std::nullopt;
    QString line = objectTree.text(objectTree.selected());
    if (KindOfTag(line).isEmpty())
        return std::nullopt;
    return line;
}

} // namespace vornik
