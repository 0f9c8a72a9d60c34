#pragma once

#include <QPoint>

namespace vornik {

struct EditorContext;

// "Тест карты": checks the current map, offers to save it, writes its position in the map list as
// the test level and starts the game engine on the project folder. Does nothing without a current
// map; stops when the check finds the game would not start and the user does not want to go on.
void RunMapTest(EditorContext &context);
// The same with the player put at the grid point of the current map, looking east: the point goes
// to the engine on its command line, so the project's files stay as the user saved them.
void RunMapTestFrom(EditorContext &context, QPoint gridPoint);
// "Тест игры": the same with the test level 0, the whole game.
void RunGameTest(EditorContext &context);

} // namespace vornik
