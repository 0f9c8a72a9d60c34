#include "engine/platform/qt/game_start.h"

#include "engine/core/formats/path_text.h"
#include "engine/core/session/game_session.h"
#include "engine/core/session/game_start_rules.h"
#include "engine/core/session/play_script.h"
#include "engine/platform/qt/game_window.h"
#include "engine/platform/qt/toolkit_start.h"

#include "widgets/window_placement.h"

#include <QApplication>
#include <QFileInfo>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vornik::engine {

namespace {

std::vector<std::string> argumentsOf(int argc, char **argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    return arguments;
}

} // namespace

int StartGame(int argc, char **argv)
{
    KeepStandardStreamsOpen();
    const std::vector<std::string> arguments = argumentsOf(argc, argv);
    // The first frame and a script need no window, so they run without a display too; whether
    // they are asked for does not hang on the program's name, which the toolkit finds once it has
    // started.
    if (ReadCommandLine({}, arguments).windowless())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application = [&] {
        const ToolkitStartGuard guard(kStartFailed);
        return std::make_unique<QApplication>(argc, argv);
    }();
    const std::filesystem::path programFolder =
        formats::PathFromUtf8(QCoreApplication::applicationDirPath().toStdString());
    EnterProjectFolder(programFolder);
    const CommandLine commandLine =
        ReadCommandLine(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(), arguments);
    const StartedGame game = StartSession(commandLine, programFolder);
    if (commandLine.firstFrameOnly)
        return WriteFirstFrame(*game.session, commandLine.frameFile);
    if (commandLine.scriptFile)
        return PlayScriptFile(*game.session, *commandLine.scriptFile);
    GameWindow window(*game.session);
    // The game opens in the middle of the screen, wherever the editor's windows are.
    CentreOnScreen(&window);
    window.show();
    return QApplication::exec();
}

} // namespace vornik::engine
