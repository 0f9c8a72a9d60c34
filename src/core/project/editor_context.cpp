#include "core/project/editor_context.h"

#include "core/map/map_document.h"
#include "core/project/open_project.h"

#include <utility>

namespace vornik {

EditorContext::EditorContext(QString installFolder, OpenProject &project, TreeList &objectTree, TreeList &mapList,
                             TreeList &recentProjects, MapDocument &map, CanvasController &canvas, Dialogs &dialogs,
                             Progress &progress, Shell &shell)
    : installFolder(std::move(installFolder))
    , project(project)
    , objectTree(objectTree)
    , mapList(mapList)
    , recentProjects(recentProjects)
    , map(map)
    , canvas(canvas)
    , dialogs(dialogs)
    , progress(progress)
    , shell(shell)
{
    QObject::connect(&map, &MapDocument::listChanged, &map, [&project] { project.mapModified = true; });
}

} // namespace vornik
