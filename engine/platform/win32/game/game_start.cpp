/*
 * Starts the game on Windows: the standard outputs are set to binary, and the UTF-8 arguments and
 * program path are read, with the program's folder handed to EnterProjectFolder. The command line
 * is then read under the program's own file name. The session either writes its first frame, plays
 * a script or runs in a window, and each path returns the exit code.
 */
#include "engine/platform/win32/game/game_start.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/session/game_session.h"
#include "engine/core/session/game_start_rules.h"
#include "engine/core/session/play_script.h"
#include "engine/platform/win32/command_line.h"
#include "engine/platform/win32/game/game_window.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace vornik::engine::win32 {

int StartGame()
{
    // What the game writes on its outputs (the state after a script, the reasons it cannot start)
    // is UTF-8 with the same line ends as on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const std::vector<std::string> arguments = Utf8Arguments();
    const std::filesystem::path program = ProgramFile();
    EnterProjectFolder(program.parent_path());
    const CommandLine commandLine = ReadCommandLine(
        formats::Utf8Of(program.filename()),
        arguments.empty() ? arguments : std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    const StartedGame game = StartSession(commandLine, program.parent_path());
    if (commandLine.firstFrameOnly)
        return WriteFirstFrame(*game.session, commandLine.frameFile);
    if (commandLine.scriptFile)
        return PlayScriptFile(*game.session, *commandLine.scriptFile);
    GameWindow window(*game.session);
    if (!window.isOpen()) {
        // The reason is written in one go as one line, and the binary mode set above keeps its
        // line end a single newline.
        const std::string line = messages::noGameWindow(window.failure()) + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        return kStartFailed;
    }
    window.run();
    return 0;
}

} // namespace vornik::engine::win32
