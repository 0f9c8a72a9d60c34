/*
 * Holds references to the editor's shared parts and, on construction, connects the map's undo
 * history to the project's modified flag and to the canvas.
 */
#include "core/project/editor_context.h"

#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/project/open_project.h"

#include <QUndoStack>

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
    MapHistory &history = map.history();
    // The flag is recomputed from isClean on every index or clean change rather than toggled, so
    // it stays right after an undo or redo back past the saved state.
    const auto followHistory = [&project, &history] { project.mapModified = !history.isClean(); };
    // The map is the context object, so these connections end when the map is destroyed; the
    // project and the canvas, captured by reference, must live at least that long.
    QObject::connect(&history.group(), &QUndoGroup::indexChanged, &map, followHistory);
    QObject::connect(&history.group(), &QUndoGroup::cleanChanged, &map, followHistory);
    // An undo or redo may take away the entry the canvas holds.
    QObject::connect(&history, &MapHistory::travelled, &map, [&canvas] { canvas.releaseHeldObject(); });
}

} // namespace vornik
