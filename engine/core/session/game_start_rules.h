#pragma once

#include "engine/core/pictures/font.h"
#include "engine/core/world/geometry.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornik::engine {

class GameSession;

// How every platform's program starts the game, and what it must do for it:
//   1. EnterProjectFolder with its own folder, before anything reads the project;
//   2. ReadCommandLine with its file name and its arguments (UTF-8, without the program itself);
//   3. StartSession; with "--frame", WriteFirstFrame of that session, without a window, and end
//      with what it returns; with "--script", the same with PlayScriptFile
//      (engine/core/session/play_script.h);
//   4. otherwise open the window on that session: each tick hands it the KeyState's input
//      (engine/core/session/key_state.h) against the clock, each key its ScreenKeyOf, each click
//      its frame pixel, and it plays the sounds and the clip the session asks for and presents
//      GameSession::render's frame scaled to the window.

// The process's exit code when the start fails.
inline constexpr int kStartFailed = 1;

// What the program was asked to do.
struct CommandLine {
    // Named "3d.exe", the editor's program: it plays the test level of "Игра.fps". Under any other
    // name (the exported "Запуск.exe") it plays the whole game.
    bool editorsProgram = false;
    // "--start X,Y": the grid point the editor's test from a pointed spot puts the player at.
    // Only the editor's program takes it.
    std::optional<GridPoint> startPoint;
    // "--frame FILE": only the first frame, written as PNG; an empty file when the option names none.
    bool firstFrameOnly = false;
    std::string frameFile;
    // "--script FILE": plays the script's keys (engine/core/session/play_script.h) without a window
    // and writes the game's state at its end.
    std::optional<std::string> scriptFile;

    // Whether the program runs without a window (and without a display).
    bool windowless() const { return firstFrameOnly || scriptFile.has_value(); }
};

CommandLine ReadCommandLine(std::string_view programFileName, const std::vector<std::string> &arguments);

// A game started from a shortcut or a file manager may have another working folder: without the
// project's settings file there, the program's own folder becomes the working folder. The project
// is the working folder from then on.
void EnterProjectFolder(const std::filesystem::path &programFolder);

// The project folder a started game plays, as the session takes it: the working folder.
inline constexpr char kStartedProjectFolder[] = ".";
// The game a program starts: the session, and the game's font it draws its texts with.
struct StartedGame {
    std::unique_ptr<const pictures::Font> font;
    std::unique_ptr<GameSession> session;
};
// The session the command line asks for: the editor's program plays the test level of "Игра.fps"
// from its start point, any other the whole game. The font lies beside the program; without it the
// game plays on, its screens without text, and the session tells that the file is missing.
StartedGame StartSession(const CommandLine &commandLine, const std::filesystem::path &programFolder);

// Draws the session's first frame into the PNG file; the exit code.
int WriteFirstFrame(const GameSession &session, const std::string &utf8File);

} // namespace vornik::engine
