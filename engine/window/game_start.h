#pragma once

namespace vornik::engine {

// Runs the game on the project folder that is the working directory: the window, or with
// "--frame <file>" only the first frame, written as PNG. As "3d.exe", the editor's program, it plays
// the test level of "Игра.fps", from the grid point of "--start X,Y" when given; under any other
// name (the exported "Запуск.exe") the whole game.
int StartGame(int argc, char **argv);

} // namespace vornik::engine
