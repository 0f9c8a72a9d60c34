/*
 * Tracks whether the open project holds unsaved changes. It combines the current map's modified
 * flag, which is read live, with a cached result of comparing the object tree and map list with
 * their files. compareLists refreshes that cache, so it has to run after anything that changes or
 * writes a list.
 */
#include "core/project/unsaved_changes.h"

#include "core/error/vornik_error.h"
#include "core/project/editor_context.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/treelist/tree_list.h"

namespace vornik {

namespace {

bool differsFromFile(const TreeList &list, const QString &path)
{
    // The file is loaded into a fresh TreeList and compared through the line views, so a change of
    // depth counts as much as a change of text.
    TreeList saved;
    try {
        saved.load(path);
    } catch (const VornikError &) {
        return true;
    }
    return saved.lines() != list.lines();
}

} // namespace

void UnsavedChanges::compareLists(const EditorContext &context)
{
    const QString &folder = context.project.projectFolder;
    // With no open project, no file is read and the result is false. Once the object tree differs,
    // the map list file is not loaded.
    m_listsDiffer = context.project.isOpen()
                    && (differsFromFile(context.objectTree, ObjectListPath(folder))
                        || differsFromFile(context.mapList, MapListPath(folder)));
}

bool UnsavedChanges::any(const EditorContext &context) const
{
    return context.project.isOpen() && (context.project.mapModified || m_listsDiffer);
}

} // namespace vornik
