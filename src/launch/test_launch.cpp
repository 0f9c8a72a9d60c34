/*
 * Starts the game engine to test the project, either from the current map or as the whole game.
 * Both public entry points run the launch checks and offer to save the open map, then call launch.
 * launch writes the changed lists and the test level into the project folder, starts the engine
 * from the install folder on that folder with any extra arguments, and shows a status text. The
 * map test takes its level from the map's place in the map list and can pass a start point on the
 * command line.
 */
#include "launch/test_launch.h"

#include "core/checks/launch_checks.h"
#include "core/error/vornik_error.h"
#include "core/interaction/shell.h"
#include "core/interaction/status_line.h"
#include "core/map/map_operations.h"
#include "core/project/editor_context.h"
#include "core/project/names.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/project/project_save.h"
#include "core/project/project_settings.h"
#include "core/treelist/tree_list.h"
#include "launch/launch_texts.h"

namespace vornik {

namespace {

void launch(EditorContext &context, int level, const QStringList &arguments, const QString &startedText)
{
    // Both writes come before the engine starts, since the engine is started on the project folder
    // and reads what is there.
    WriteChangedLists(context);
    WriteTestLevel(context.project.projectFolder, level);
    const QString engine = SystemPath(context.installFolder, names::kEngine);
    // When the program cannot be started this throws, and the status line keeps its old text.
    if (!context.shell.startProgram(engine, context.project.projectFolder, arguments))
        throw VornikError(launch_texts::engineNotStarted(engine));
    if (context.statusLine != nullptr)
        context.statusLine->showStatus(startedText);
}

void runMapTest(EditorContext &context, const std::optional<QPoint> &startPoint)
{
    if (!context.project.isOpen() || !context.project.currentMap)
        return;
    if (!ChecksAllowLaunch(context, {false, startPoint}))
        return;
    // The engine reads what is on disk.
    OfferToSaveMap(context);
    const QString &map = *context.project.currentMap;
    // Levels count from 1; a map missing from the list plays as the whole game.
    const int level = context.mapList.lineIndexOf(map) + 1;
    const QString &folder = context.project.projectFolder;
    if (startPoint) {
        // The point goes after the start point option as "x,y": grid point (3, 7) becomes "3,7".
        const QString point = QStringLiteral("%1,%2").arg(startPoint->x()).arg(startPoint->y());
        launch(context, level, {names::kStartPointOption, point},
               launch_texts::mapTestFromPointStarted(map, *startPoint, folder));
    } else {
        launch(context, level, {}, launch_texts::mapTestStarted(map, level, folder));
    }
}

} // namespace

void RunMapTest(EditorContext &context)
{
    runMapTest(context, std::nullopt);
}

void RunMapTestFrom(EditorContext &context, QPoint gridPoint)
{
    runMapTest(context, gridPoint);
}

void RunGameTest(EditorContext &context)
{
    if (!context.project.isOpen())
        return;
    if (!ChecksAllowLaunch(context, {true, std::nullopt}))
        return;
    OfferToSaveMap(context);
    launch(context, 0, {}, launch_texts::gameTestStarted(context.project.projectFolder));
}

} // namespace vornik
