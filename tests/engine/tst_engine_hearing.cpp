// Sounds from the map come to the player by distance and side: full up close, fading to nothing at
// their range, not played beyond it; looping ones follow the player's distance as it changes; the
// window's sound board plays them that loud, and those it mixes from their side.
#include "engine/core/session/game_session.h"
#include "engine/core/simulation/hearing.h"
#include "engine/platform/qt/sound_board.h"
#include "support/engine_geometry.h"
#include "support/engine_ticks.h"
#include "support/game_font.h"
#include "support/game_project.h"
#include "support/sine_wave.h"

#include "core/project/paths.h"
#include "core/text/text_file.h"

#include <QtTest>

#include <numbers>

using namespace vornik;
using namespace vornik::engine;

namespace {

constexpr double kCell = 32;

// A project whose sirens sound at once, over and over when so set, and the file they play.
struct Sirens {
    explicit Sirens(bool repeats)
    {
        legend = project.addObjectsOfEveryKind();
        project.setSetting("Сирена", "param", "1", "2");
        project.setSetting("Сирена", "param", "2", repeats ? "1" : "0");
        WriteFileBytes(project.objectFile("Сирена", "Звук.wav"), "RIFF");
        sound = project.objectFile("Сирена", "Звук.wav").toStdString();
    }

    // A corridor of the row, walled all round.
    void drawCorridor(const QString &row)
    {
        const QString wall(row.size(), QLatin1Char('#'));
        project.drawMap("Карта1", {wall, row, wall}, legend);
    }

    test::GameProject project;
    QHash<QChar, QString> legend;
    std::string sound;
};

// How loud the session asks for the looping sound; 0 when it does not ask for it.
double loopGain(const GameSession &session, const std::string &sound)
{
    for (const LoopingSound &loop : session.loopingSounds())
        if (loop.file == sound)
            return loop.heard.gain;
    return 0;
}

} // namespace

class TestEngineHearing : public QObject {
    Q_OBJECT

private slots:
    void loudnessByDistanceAndSide_data();
    void loudnessByDistanceAndSide();
    void soundObjectsFadeWithDistance_data();
    void soundObjectsFadeWithDistance();
    void loopingSoundsFadeWithDistance_data();
    void loopingSoundsFadeWithDistance();
    void loopingSoundFollowsThePlayer();
    void boardPlaysAsLoudAsHeard_data();
    void boardPlaysAsLoudAsHeard();
    void boardLoopsAsLoudAsHeard_data();
    void boardLoopsAsLoudAsHeard();
    void boardMixesFromTheSide_data();
    void boardMixesFromTheSide();
};

void TestEngineHearing::loudnessByDistanceAndSide_data()
{
    QTest::addColumn<double>("facing");
    QTest::addColumn<Point>("source");   // the listener stands at (0, 0)
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("pan");

    const double quarter = std::numbers::pi / 2;
    QTest::newRow("at the listener") << 0.0 << Point(0, 0) << 1.0 << 0.0;
    QTest::newRow("two steps ahead") << 0.0 << Point(2 * kCell, 0) << 1.0 << 0.0;
    QTest::newRow("thirteen steps ahead: half") << 0.0 << Point(13 * kCell, 0) << 0.5 << 0.0;
    QTest::newRow("at the range: silent") << 0.0 << Point(24 * kCell, 0) << 0.0 << 0.0;
    QTest::newRow("beyond the range") << 0.0 << Point(40 * kCell, 0) << 0.0 << 0.0;
    QTest::newRow("on the right") << 0.0 << Point(0, 13 * kCell) << 0.5 << 1.0;
    QTest::newRow("on the left") << 0.0 << Point(0, -13 * kCell) << 0.5 << -1.0;
    QTest::newRow("behind") << 0.0 << Point(-13 * kCell, 0) << 0.5 << 0.0;
    QTest::newRow("turned a quarter: ahead is now left") << quarter << Point(13 * kCell, 0) << 0.5 << -1.0;
}

void TestEngineHearing::loudnessByDistanceAndSide()
{
    QFETCH(double, facing);
    QFETCH(Point, source);
    QFETCH(double, gain);
    QFETCH(double, pan);

    const Loudness heard = HearingOf(Point(0, 0), facing, source);
    QVERIFY2(std::abs(heard.gain - gain) < 1e-9, qPrintable(QString::number(heard.gain)));
    QVERIFY2(std::abs(heard.pan - pan) < 1e-9, qPrintable(QString::number(heard.pan)));
}

void TestEngineHearing::soundObjectsFadeWithDistance_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<double>("gain");   // 0: not played

    QTest::newRow("near") << 2 << 1.0;
    QTest::newRow("halfway") << 13 << 0.5;
    QTest::newRow("out of hearing") << 30 << 0.0;
}

void TestEngineHearing::soundObjectsFadeWithDistance()
{
    QFETCH(int, cells);
    QFETCH(double, gain);

    // A siren that sounds at once, the given number of steps from the player.
    Sirens sirens(false);
    sirens.drawCorridor("#P" + QString(cells - 1, QLatin1Char('.')) + "S#");
    test::GameProject &project = sirens.project;
    GameSession session(project.folder().toStdString(), 1, test::GameFont());
    session.step(PlayerInput());
    const TickEvents events = session.takeEvents();
    const std::string &sound = sirens.sound;
    const auto cue = std::find(events.sounds.begin(), events.sounds.end(), sound);
    QCOMPARE(cue != events.sounds.end(), gain > 0);
    QCOMPARE(events.loudness.size(), events.sounds.size());
    if (cue != events.sounds.end()) {
        const double heard = events.loudness.at(std::size_t(cue - events.sounds.begin())).gain;
        QVERIFY2(std::abs(heard - gain) < 1e-9, qPrintable(QString::number(heard)));
    }
}

void TestEngineHearing::loopingSoundsFadeWithDistance_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<double>("gain");   // 0: not asked for

    QTest::newRow("near") << "#P.S#" << 1.0;
    QTest::newRow("halfway") << "#P" + QString(12, QLatin1Char('.')) + "S#" << 0.5;
    QTest::newRow("out of hearing") << "#P" + QString(29, QLatin1Char('.')) + "S#" << 0.0;
    // The farther siren comes first on the map; the nearer one, four steps away, is heard.
    QTest::newRow("two sirens: the nearer counts") << "#S" + QString(12, QLatin1Char('.')) + "P...S#" << 20.0 / 22;
}

void TestEngineHearing::loopingSoundsFadeWithDistance()
{
    QFETCH(QString, row);
    QFETCH(double, gain);

    Sirens sirens(true);
    sirens.drawCorridor(row);
    GameSession session(sirens.project.folder().toStdString(), 1, test::GameFont());
    session.step(PlayerInput());
    const double heard = loopGain(session, sirens.sound);
    QVERIFY2(std::abs(heard - gain) < 1e-9, qPrintable(QString::number(heard)));
    QVERIFY(session.takeEvents().sounds.empty());
}

// As the player walks away from a looping siren its loudness falls tick by tick until it is out of
// hearing; coming back, it is heard again.
void TestEngineHearing::loopingSoundFollowsThePlayer()
{
    Sirens sirens(true);
    sirens.drawCorridor("#SP" + QString(40, QLatin1Char('.')) + "#");
    GameSession session(sirens.project.folder().toStdString(), 1, test::GameFont());
    session.step(PlayerInput());
    double last = loopGain(session, sirens.sound);
    QCOMPARE(last, 1.0);
    const auto walk = [&](int forward) {
        PlayerInput input;
        input.forward = forward;
        session.step(input);
        return loopGain(session, sirens.sound);
    };
    bool faded = false;
    int ticks = 0;
    for (; last > 0 && ticks < 2000; ++ticks) {
        const double now = walk(1);
        QVERIFY2(now <= last, qPrintable(QString("%1 after %2").arg(now).arg(last)));
        faded = faded || (now > 0 && now < last);
        last = now;
    }
    QVERIFY(faded);
    QCOMPARE(last, 0.0);
    // Silent only at the range, not before.
    const World &world = session.level()->world;
    const double away = world.player.position.x() - world.sounds.front().area.center().x();
    QVERIFY2(away >= 24 * kCell - 1, qPrintable(QString::number(away)));
    for (int back = 0; back < ticks && last == 0; ++back)
        last = walk(-1);
    QVERIFY(last > 0);
}

void TestEngineHearing::boardPlaysAsLoudAsHeard_data()
{
    QTest::addColumn<bool>("mixed");   // real WAV files, through the mixer; otherwise files it cannot read

    QTest::newRow("through the media layer") << false;
    QTest::newRow("through the mixer") << true;
}

// Each sound played once is as loud as it is heard, and through the mixer from its side too.
void TestEngineHearing::boardPlaysAsLoudAsHeard()
{
    QFETCH(bool, mixed);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto file = [&](const char *name) {
        const QString path = JoinPath(folder.path(), QString::fromLatin1(name));
        if (mixed)
            WriteFileBytes(path, test::SineWave(440, 100));
        return path;
    };
    const QString far = file("far.wav");
    const QString own = file("own.wav");
    const QString beyond = file("beyond.wav");
    SoundBoard board;
    TickEvents events;
    events.play(far.toStdString(), Loudness{0.25, 1});
    events.play(own.toStdString());
    events.play(beyond.toStdString(), Loudness{0, 0});
    board.play(events);
    QCOMPARE(board.volumeOf(far), 0.25);
    QCOMPARE(board.volumeOf(own), 1.0);
    QCOMPARE(board.volumeOf(beyond), 0.0);
    QCOMPARE(board.mixed(far) != nullptr, mixed);
    if (mixed) {
        QCOMPARE(board.mixed(far)->gain, 0.25);
        QCOMPARE(board.mixed(far)->pan, 1.0);
        QCOMPARE(board.mixed(own)->gain, 1.0);
        QCOMPARE(board.mixed(own)->pan, 0.0);
    }
}

void TestEngineHearing::boardLoopsAsLoudAsHeard_data()
{
    boardPlaysAsLoudAsHeard_data();
}

// A looping sound plays as loud as the session asks for it now, and follows it; through the mixer,
// from the side it is heard.
void TestEngineHearing::boardLoopsAsLoudAsHeard()
{
    QFETCH(bool, mixed);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString loop = JoinPath(folder.path(), "loop.wav");
    if (mixed)
        WriteFileBytes(loop, test::SineWave(440, 100));
    SoundBoard board;
    for (const Loudness heard : {Loudness{0.75, -1}, Loudness{0.25, 0.5}}) {
        board.setLoops({{loop.toStdString(), heard}});
        QCOMPARE(board.volumeOf(loop), heard.gain);
        QCOMPARE(board.mixed(loop) != nullptr, mixed);
        if (mixed)
            QCOMPARE(board.mixed(loop)->pan, heard.pan);
    }
}

void TestEngineHearing::boardMixesFromTheSide_data()
{
    QTest::addColumn<double>("pan");
    QTest::addColumn<bool>("left");   // whether each side is heard
    QTest::addColumn<bool>("right");

    QTest::newRow("from the left") << -1.0 << true << false;
    QTest::newRow("from the right") << 1.0 << false << true;
    QTest::newRow("ahead: both alike") << 0.0 << true << true;
}

// What the board's mixer makes of a sound played once and of a looping one: heard on the side they
// come from, both silenced when play stops and the loop pauses.
void TestEngineHearing::boardMixesFromTheSide()
{
    QFETCH(double, pan);
    QFETCH(bool, left);
    QFETCH(bool, right);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString once = JoinPath(folder.path(), "once.wav");
    const QString loop = JoinPath(folder.path(), "loop.wav");
    WriteFileBytes(once, test::SineWave(440, 50));
    WriteFileBytes(loop, test::SineWave(660, 50));
    SoundBoard board;
    const auto sides = [&] {
        const std::vector<std::int16_t> mixed = board.mixer().mix(200);
        double levels[2] = {0, 0};
        for (std::size_t i = 0; i < mixed.size(); ++i)
            levels[i % 2] += std::abs(double(mixed[i]));
        return std::pair(levels[0], levels[1]);
    };
    TickEvents events;
    events.play(once.toStdString(), Loudness{0.5, pan});
    board.play(events);
    const auto [onceLeft, onceRight] = sides();
    QCOMPARE(onceLeft > 0, left);
    QCOMPARE(onceRight > 0, right);
    if (left && right)
        QCOMPARE(onceLeft, onceRight);

    board.setLoops({{loop.toStdString(), Loudness{0.5, pan}}});
    TickEvents stop;
    stop.silence = true;
    board.play(stop);
    const auto [loopLeft, loopRight] = sides();
    QCOMPARE(loopLeft > 0, left);
    QCOMPARE(loopRight > 0, right);
    QVERIFY(board.mixed(once) == nullptr);

    board.setLoops({});
    QCOMPARE(sides(), std::pair(0.0, 0.0));
}

QTEST_MAIN(TestEngineHearing)
#include "tst_engine_hearing.moc"
