#pragma once

namespace vornik::engine::win32 {

// Runs the game on Windows by the start rules every platform follows
// (engine/core/session/game_start_rules.h), with the program's wide command line and file name so
// that Cyrillic folders and files work; the process's exit code. A start that cannot open its window
// says why on the error output and returns 1.
int StartGame();

} // namespace vornik::engine::win32
