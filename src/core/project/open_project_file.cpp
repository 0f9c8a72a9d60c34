/*
 * Opens an existing project: after offering to save the current one, it takes the file from the
 * argument or an open dialog, loads the map list and object tree from that file's folder, installs
 * them as the open project and selects a map when there is one.
 */
#include "core/project/open_project_file.h"

#include "core/interaction/dialogs.h"
#include "core/project/bad_list_entries.h"
#include "core/map/map_list.h"
#include "core/project/editor_context.h"
#include "core/project/paths.h"
#include "core/project/project_replacement.h"
#include "core/project/project_save.h"
#include "core/project/recent_projects.h"
#include "core/treelist/tree_list.h"

namespace vornik {

bool OpenProjectFile(EditorContext &context, const QString &path)
{
    OfferToSaveProject(context);
    const QString file = path.isEmpty() ? context.dialogs.chooseOpenFile(QStringLiteral("Файлы проекта|*.fps")) : path;
    // A cancelled dialog keeps the old project open, although its save was already offered.
    if (file.isEmpty())
        return false;
    RememberRecentProject(context, file);

    // Any file opens the folder that holds it.
    const QString folder = DirectoryPart(file);
    TreeList mapList;
    mapList.load(MapListPath(folder));
    TreeList objectTree;
    objectTree.load(ObjectListPath(folder));
    ReplaceOpenProject(context, folder, objectTree, mapList);
    // Reported from the context's copies, which ReplaceOpenProject has just installed.
    ReportBadListEntries(context.dialogs, context.mapList, context.objectTree);

    // With an empty map list no map is selected, and currentMap stays without a value.
    if (!context.mapList.isEmpty()) {
        context.mapList.setSelected(1);
        SelectMap(context);
    }
    return true;
}

} // namespace vornik
