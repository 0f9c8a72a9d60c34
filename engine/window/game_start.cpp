#include "engine/window/game_start.h"

#include "engine/render/screen_size.h"
#include "engine/session/game_session.h"
#include "engine/window/game_window.h"

#include "core/project/names.h"
#include "core/project/project_settings.h"
#include "widgets/window_placement.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPoint>

#include <optional>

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

int writeFirstFrame(const GameSession &session, const QString &file)
{
    QImage frame(kScreenSize, QImage::Format_RGB32);
    session.render(frame);
    return frame.save(file, "PNG") ? 0 : kFailed;
}

} // namespace

int StartGame(int argc, char **argv)
{
    QApplication application(argc, argv);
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
