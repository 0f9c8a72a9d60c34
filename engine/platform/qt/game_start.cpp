#include "engine/platform/qt/game_start.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/pictures/font.h"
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
#include <optional>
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
    // The game's font lies beside the program; without it the game plays on, its screens without text.
    const std::filesystem::path fontFile = programFolder / formats::PathFromUtf8(pictures::kGameFontFile);
    const std::optional<pictures::Font> font = pictures::Font::Load(fontFile);
    GameSession session(kStartedProjectFolder, StartLevel(commandLine), font ? &*font : nullptr,
                        StartPoint(commandLine));
    if (!font)
        session.tell({messages::missingFile(formats::Utf8Of(fontFile))});
    if (commandLine.firstFrameOnly)
        return WriteFirstFrame(session, commandLine.frameFile);
    if (commandLine.scriptFile)
        return PlayScriptFile(session, *commandLine.scriptFile);
    GameWindow window(session);
    // The game opens in the middle of the screen, wherever the editor's windows are.
    CentreOnScreen(&window);
    window.show();
    return QApplication::exec();
}

} // namespace vornik::engine
