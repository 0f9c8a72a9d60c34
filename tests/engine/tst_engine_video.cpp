// Video objects in the game: when their clip comes, that the game waits while it shows and goes on
// after it, once a map visit, a clip that is missing or cannot be played, how the picture fills
// the screen, and the window playing a real clip through the media layer.
#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/toolkit_picture.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "engine/platform/qt/game_window.h"
#include "engine/platform/qt/video_player.h"
#include "support/engine_frames.h"
#include "support/engine_geometry.h"
#include "support/engine_ticks.h"
#include "support/game_project.h"
#include "support/tiny_avi.h"

#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"

#include <QtTest>

using namespace vornik;
using namespace vornik::engine;
using test::RunTicks;
using test::Walking;
using Screen = GameSession::Screen;

namespace {

const QString kVideo = QStringLiteral("Ролик");
constexpr QSize kClipSize(64, 48);
const QColor kClipColour(200, 30, 30);
// Long enough to wait for anything in these maps.
constexpr int kLongWait = 300;

// A clip of so many tenths of a second.
QByteArray Clip(int tenths = 10)
{
    return test::TinyAvi(kClipSize, tenths, 10, kClipColour);
}

bool Near(QRgb pixel, QColor colour)
{
    const int tolerance = 40;
    return qAbs(qRed(pixel) - colour.red()) < tolerance && qAbs(qGreen(pixel) - colour.green()) < tolerance
           && qAbs(qBlue(pixel) - colour.blue()) < tolerance;
}

// A project whose video object Ролик has the clip (or, when it is null, none) and the trigger.
struct VideoProject {
    VideoProject(const QString &trigger, const QByteArray &clip)
    {
        legend = project.addObjectsOfEveryKind();
        project.setSetting(kVideo, "param", "1", trigger);
        if (!clip.isNull())
            WriteFileBytes(clipFile(), clip);
    }

    QString clipFile() const { return project.objectFile(kVideo, names::kObjectVideo); }

    void draw(const QStringList &rows) { project.drawMap("Карта1", rows, legend); }

    test::GameProject project;
    QHash<QChar, QString> legend;
};

// How a showing clip is brought to its end.
enum class Ending { AnyKey, Escape, Click, ClipEnd, ClipFails };

void end(GameSession &session, Ending ending)
{
    switch (ending) {
    case Ending::AnyKey:
        session.press(ScreenKey::Other);
        break;
    case Ending::Escape:
        session.press(ScreenKey::Back);
        break;
    case Ending::Click:
        session.click({10, 10});
        break;
    case Ending::ClipEnd:
        session.videoEnded();
        break;
    case Ending::ClipFails:
        session.videoFailed(QStringLiteral("{причина}"));
        break;
    }
}

// Plays ticks until a clip shows, up to the limit; the tick it came at, or -1.
int waitForVideo(GameSession &session, const PlayerInput &input, int limit)
{
    for (int tick = 0; tick < limit; ++tick) {
        session.step(input);
        if (session.screen() == Screen::Video)
            return tick;
    }
    return -1;
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestEngineVideo : public QObject {
    Q_OBJECT

private slots:
    void triggers_data();
    void triggers();
    void gameWaitsWhileTheClipShows_data();
    void gameWaitsWhileTheClipShows();
    void oncePerMapVisit();
    void missingClip();
    void pictureKeepsItsShape_data();
    void pictureKeepsItsShape();
    void playerShowsARealClip();
    void windowPlaysTheClip_data();
    void windowPlaysTheClip();
};

void TestEngineVideo::triggers_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("walks");
    QTest::addColumn<int>("startTick");   // -1: it does not start

    // The player's body reaches it on the 57th tick of walking; the enemy's on the 150th of its.
    QTest::newRow("at once") << "2" << "#P..V...#" << false << 0;
    QTest::newRow("when the player touches it") << "1" << "#P..V...#" << true << 57;
    QTest::newRow("not for an enemy") << "1" << "#P..V..E#" << false << -1;
    QTest::newRow("when an enemy touches it") << "0" << "#P..V..E#" << false << 150;
    QTest::newRow("not for the player") << "0" << "#P..V...#" << true << -1;
}

void TestEngineVideo::triggers()
{
    QFETCH(QString, trigger);
    QFETCH(QString, row);
    QFETCH(bool, walks);
    QFETCH(int, startTick);

    VideoProject video(trigger, Clip());
    video.draw({"#########", row, "#########"});
    GameSession session(video.project.folder(), 1);
    QCOMPARE(session.messages(), QStringList());
    int started = -1;
    for (int tick = 0; tick < kLongWait; ++tick) {
        session.step(Walking(walks ? 1 : 0));
        if (session.screen() != Screen::Video)
            continue;
        // Once, however long it is touched.
        QCOMPARE(started, -1);
        QCOMPARE(session.video(), video.clipFile());
        started = tick;
        session.videoEnded();
    }
    QVERIFY2(startTick < 0 ? started == -1 : std::abs(started - startTick) <= 2, qPrintable(QString::number(started)));
}

void TestEngineVideo::gameWaitsWhileTheClipShows_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QStringList>("said");

    QTest::newRow("any key") << Ending::AnyKey << QStringList();
    QTest::newRow("Esc goes back to the game, not to the menu") << Ending::Escape << QStringList();
    QTest::newRow("a click") << Ending::Click << QStringList();
    QTest::newRow("the clip's end") << Ending::ClipEnd << QStringList();
    QTest::newRow("a clip that cannot be played") << Ending::ClipFails << QStringList{"{clip}"};
}

void TestEngineVideo::gameWaitsWhileTheClipShows()
{
    QFETCH(Ending, ending);
    QFETCH(QStringList, said);

    // Walking into the clip, with an enemy that would come and shoot, and the map's track.
    VideoProject video("1", Clip());
    video.draw({"##########", "#P.V....E#", "##########"});
    const QString track = JoinPath(TracksFolderPath(video.project.folder()), "Карта1.wav");
    WriteFileBytes(track, "RIFF");
    GameSession session(video.project.folder(), 0);
    session.press(ScreenKey::Confirm);
    QCOMPARE(session.track(), track);
    QVERIFY(waitForVideo(session, Walking(1), kLongWait) >= 0);
    const World &world = session.level()->world;
    const Point player = world.player.position;
    const Point enemy = world.enemies.front().centre;
    const int tick = world.tick;

    RunTicks(session, Walking(1), kLongWait);
    QCOMPARE(session.screen(), Screen::Video);
    QCOMPARE(world.player.position, player);
    QCOMPARE(world.enemies.front().centre, enemy);
    QCOMPARE(world.player.stock.health, 100);
    QCOMPARE(world.tick, tick);
    QCOMPARE(session.track(), QString());

    end(session, ending);
    QCOMPARE(session.screen(), Screen::Playing);
    QCOMPARE(session.video(), QString());
    QCOMPARE(session.track(), track);
    said.replaceInStrings("{clip}", messages::videoNotPlayable(video.clipFile(), QStringLiteral("{причина}")));
    QCOMPARE(session.messages(), said);
    RunTicks(session, Walking(1), 10);
    QVERIFY(world.player.position.x() > player.x());
    QVERIFY(world.tick > tick);
}

void TestEngineVideo::oncePerMapVisit()
{
    // Two copies of the object: each shows the clip once.
    VideoProject video("2", Clip());
    video.draw({"#######", "#PVV..#", "#######"});
    GameSession session(video.project.folder(), 0);
    session.press(ScreenKey::Confirm);
    for (int copy = 0; copy < 2; ++copy) {
        QVERIFY(waitForVideo(session, PlayerInput(), 2) >= 0);
        QCOMPARE(session.video(), video.clipFile());
        session.videoEnded();
    }
    QCOMPARE(waitForVideo(session, Walking(1), kLongWait), -1);

    // Back from the menu it is the same visit.
    session.press(ScreenKey::Back);
    session.click(MenuButtonPosition(MenuButton::Continue));
    QCOMPARE(session.screen(), Screen::Playing);
    QCOMPARE(waitForVideo(session, PlayerInput(), kLongWait), -1);

    // A new game visits the map again.
    session.press(ScreenKey::Back);
    session.click(MenuButtonPosition(MenuButton::NewGame));
    QCOMPARE(waitForVideo(session, PlayerInput(), 2), 0);
}

void TestEngineVideo::missingClip()
{
    VideoProject video("2", QByteArray());
    video.draw({"#######", "#PV...#", "#######"});
    GameSession session(video.project.folder(), 1);
    QCOMPARE(session.messages(), QStringList{messages::missingFile(video.clipFile())});
    // The game goes on without it.
    QCOMPARE(waitForVideo(session, Walking(1), kLongWait), -1);
    QVERIFY(session.level()->world.player.position.x() > 3 * 32);
}

void TestEngineVideo::pictureKeepsItsShape_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("shown");

    QTest::newRow("no picture yet: black") << QSize() << QRect();
    QTest::newRow("as wide as the screen") << QSize(320, 120) << QRect(0, 120, 640, 240);
    QTest::newRow("as high as the screen") << QSize(120, 240) << QRect(200, 0, 240, 480);
    QTest::newRow("the screen's shape") << QSize(64, 48) << QRect(0, 0, 640, 480);
}

void TestEngineVideo::pictureKeepsItsShape()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, shown);

    VideoProject video("2", Clip());
    video.draw({"#####", "#PV.#", "#####"});
    GameSession session(video.project.folder(), 1);
    QVERIFY(waitForVideo(session, PlayerInput(), 2) >= 0);
    QImage clipPicture(picture, QImage::Format_RGB32);
    clipPicture.fill(kClipColour);
    session.showVideoPicture(PictureOfImage(clipPicture));

    QImage frame(kScreenSize, QImage::Format_RGB32);
    frame.fill(Qt::white);
    test::Render(session, frame);
    // Inside the picture's area its colour, black around it; probed a little in from each edge.
    for (int y = 2; y < kScreenSize.height(); y += 6) {
        for (int x = 2; x < kScreenSize.width(); x += 6) {
            const bool inside = shown.adjusted(2, 2, -2, -2).contains(x, y);
            const bool outside = !shown.adjusted(-2, -2, 2, 2).contains(x, y);
            const QRgb pixel = frame.pixel(x, y);
            if (inside)
                QVERIFY2(Near(pixel, kClipColour), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            else if (outside)
                QVERIFY2(pixel == qRgb(0, 0, 0), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
}

void TestEngineVideo::playerShowsARealClip()
{
    VideoProject video("2", Clip());
    VideoPlayer player;
    player.setClip(video.clipFile());
    QTRY_VERIFY_WITH_TIMEOUT(!player.picture().isNull(), 10000);
    const QImage picture = player.picture();
    QVERIFY(Near(picture.pixel(picture.width() * 3 / 4, picture.height() / 2), kClipColour));
    QTRY_VERIFY_WITH_TIMEOUT(player.ended(), 10000);
    QCOMPARE(player.failure(), QString());

    // A file that is no clip fails; nothing plays once the clip is taken away.
    const QString broken = video.project.objectFile(kVideo, "Сломанный.avi");
    WriteFileBytes(broken, "RIFF not a clip");
    player.setClip(broken);
    QTRY_VERIFY_WITH_TIMEOUT(!player.failure().isEmpty(), 10000);
    player.setClip(QString());
    QVERIFY(player.failure().isEmpty() && !player.ended() && player.picture().isNull());
}

void TestEngineVideo::windowPlaysTheClip_data()
{
    QTest::addColumn<QByteArray>("clip");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<bool>("keyPressed");

    // Only the ending matters for a clip that plays out: half a second. One a key ends lasts a
    // minute, so the key always comes while it shows, however busy the machine is.
    QTest::newRow("to its end") << Clip(5) << true << false;
    QTest::newRow("ended by a key") << Clip(600) << true << true;
    QTest::newRow("not a clip") << QByteArray("RIFF not a clip") << false << false;
}

void TestEngineVideo::windowPlaysTheClip()
{
    QFETCH(QByteArray, clip);
    QFETCH(bool, playable);
    QFETCH(bool, keyPressed);

    VideoProject video("2", clip);
    video.draw({"#######", "#PV...#", "#######"});
    // As the engine runs: in the project folder, naming every file from there.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(video.project.folder()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    GameSession session(QStringLiteral("."), 1);
    GameWindow window(session);
    window.show();
    if (!playable) {
        // What cannot be played is said with the media layer's reason, and the game goes on.
        const QString clipFromHere = JoinPath(ObjectFolderPath(QStringLiteral("."), kVideo), names::kObjectVideo);
        const QString opening = messages::videoNotPlayable(clipFromHere, QString());
        QTRY_COMPARE_WITH_TIMEOUT(session.messages().size(), 1, 10000);
        const QString said = session.messages().front();
        QVERIFY2(said.startsWith(opening) && said.size() > opening.size(), qPrintable(said));
        QCOMPARE(session.screen(), Screen::Playing);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(session.screen(), Screen::Video, 10000);
    if (keyPressed) {
        // The clip's pictures reach the game's frame.
        QImage frame(kScreenSize, QImage::Format_RGB32);
        QTRY_VERIFY_WITH_TIMEOUT((test::Render(session, frame), Near(frame.pixel(480, 240), kClipColour)), 10000);
        QCOMPARE(session.screen(), Screen::Video);
        QTest::keyClick(&window, Qt::Key_X);
        QCOMPARE(session.screen(), Screen::Playing);
    }
    QTRY_COMPARE_WITH_TIMEOUT(session.screen(), Screen::Playing, 10000);
    QCOMPARE(session.messages(), QStringList());
}

QTEST_MAIN(TestEngineVideo)
#include "tst_engine_video.moc"
