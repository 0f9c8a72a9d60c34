#pragma once

namespace vornik::engine {

// Runs the game on the project folder that is the working directory: the window, or with
// "--frame <file>" only the first frame, written as PNG. As "3d.exe", the editor's program, it plays
// the test level of "Игра.fps", from the grid point of "--start X,Y" when given; under any other
// name (the exported "Запуск.exe") the whole game. A working folder without "Игра.fps" gives way
// to the program's own folder. A start that cannot open its window says why on the error output
// and returns 1.
int StartGame(int argc, char **argv);

} // namespace vornik::engine
