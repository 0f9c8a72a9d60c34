#include "engine/platform/qt/game_start.h"

#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "engine/platform/qt/game_window.h"
#include "engine/platform/qt/toolkit_start.h"

#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/project/project_settings.h"
#include "widgets/window_placement.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPoint>

#include <optional>

#include <memory>

namespace vornik::engine {

namespace {

const QString kFrameOption = QStringLiteral("--frame");
// Every path of the project is taken from the working directory.
const QString kProjectFolder = QStringLiteral(".");
constexpr int kFailed = 1;

// "--start X,Y": the grid point the editor's test from a pointed spot puts the player at. Only the
// editor's program takes it; the exported game starts as the game does.
std::optional<QPoint> startPointOf(const QStringList &arguments)
{
    const qsizetype option = arguments.indexOf(names::kStartPointOption);
    if (option < 0 || option + 1 >= arguments.size())
        return std::nullopt;
    const QStringList parts = arguments.at(option + 1).split(QLatin1Char(','));
    bool xRead = false;
    bool yRead = false;
    if (parts.size() != 2)
        return std::nullopt;
    const QPoint point(parts[0].toInt(&xRead), parts[1].toInt(&yRead));
    return xRead && yRead ? std::optional<QPoint>(point) : std::nullopt;
}

// The first frame needs no window, so it is drawn without a display too.
bool onlyFirstFrame(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == kFrameOption)
            return true;
    return false;
}

// A game started from a shortcut or a file manager may have another working folder: without the
// project's settings file there, the game's own folder is the project.
void findProjectFolder()
{
    if (!QFileInfo::exists(ProjectSettingsPath(kProjectFolder)))
        QDir::setCurrent(QCoreApplication::applicationDirPath());
}

int writeFirstFrame(const GameSession &session, const QString &file)
{
    QImage frame(kScreenSize, QImage::Format_RGB32);
    session.render(frame);
    return frame.save(file, "PNG") ? 0 : kFailed;
}

} // namespace

int StartGame(int argc, char **argv)
{
    KeepStandardStreamsOpen();
    if (onlyFirstFrame(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application = [&] {
        const ToolkitStartGuard guard(kFailed);
        return std::make_unique<QApplication>(argc, argv);
    }();
    findProjectFolder();
    const bool editorsTest = QFileInfo(QCoreApplication::applicationFilePath()).fileName() == names::kEngine;
    const QStringList arguments = QCoreApplication::arguments();
    GameSession session(kProjectFolder, editorsTest ? ReadTestLevel(kProjectFolder) : 0,
                        editorsTest ? startPointOf(arguments) : std::nullopt);
    const qsizetype frameOption = arguments.indexOf(kFrameOption);
    if (frameOption > 0)
        return frameOption + 1 < arguments.size() ? writeFirstFrame(session, arguments.at(frameOption + 1)) : kFailed;
    GameWindow window(session);
    // The game opens in the middle of the screen, wherever the editor's windows are.
    CentreOnScreen(&window);
    window.show();
    return QApplication::exec();
}

} // namespace vornik::engine
