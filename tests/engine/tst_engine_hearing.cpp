// Sounds from the map come to the player by distance and side: full up close, fading to nothing at
// their range, not played beyond it; the window's sound board plays them that loud.
#include "engine/core/session/game_session.h"
#include "engine/core/simulation/hearing.h"
#include "engine/platform/qt/sound_board.h"
#include "support/engine_geometry.h"
#include "support/engine_ticks.h"
#include "support/game_font.h"
#include "support/game_project.h"

#include "core/text/text_file.h"

#include <QtTest>

#include <numbers>

using namespace vornik;
using namespace vornik::engine;

namespace {

constexpr double kCell = 32;

} // namespace

class TestEngineHearing : public QObject {
    Q_OBJECT

private slots:
    void loudnessByDistanceAndSide_data();
    void loudnessByDistanceAndSide();
    void soundObjectsFadeWithDistance_data();
    void soundObjectsFadeWithDistance();
    void boardPlaysAsLoudAsHeard();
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
    test::GameProject project;
    const QHash<QChar, QString> legend = project.addObjectsOfEveryKind();
    project.setSetting("Сирена", "param", "1", "2");
    project.setSetting("Сирена", "param", "2", "0");
    WriteFileBytes(project.objectFile("Сирена", "Звук.wav"), "RIFF");
    const QString row = "#P" + QString(cells - 1, QLatin1Char('.')) + "S#";
    const QString wall(row.size(), QLatin1Char('#'));
    project.drawMap("Карта1", {wall, row, wall}, legend);
    GameSession session(project.folder().toStdString(), 1, test::GameFont());
    session.step(PlayerInput());
    const TickEvents events = session.takeEvents();
    const std::string sound = project.objectFile("Сирена", "Звук.wav").toStdString();
    const auto cue = std::find(events.sounds.begin(), events.sounds.end(), sound);
    QCOMPARE(cue != events.sounds.end(), gain > 0);
    QCOMPARE(events.loudness.size(), events.sounds.size());
    if (cue != events.sounds.end()) {
        const double heard = events.loudness.at(std::size_t(cue - events.sounds.begin())).gain;
        QVERIFY2(std::abs(heard - gain) < 1e-9, qPrintable(QString::number(heard)));
    }
}

void TestEngineHearing::boardPlaysAsLoudAsHeard()
{
    SoundBoard board;
    TickEvents events;
    events.play("far.wav", Loudness{0.25, 1});
    events.play("own.wav");
    events.play("beyond.wav", Loudness{0, 0});
    board.play(events);
    QCOMPARE(board.volumeOf(QStringLiteral("far.wav")), 0.25);
    QCOMPARE(board.volumeOf(QStringLiteral("own.wav")), 1.0);
    QCOMPARE(board.volumeOf(QStringLiteral("beyond.wav")), 0.0);
}

QTEST_MAIN(TestEngineHearing)
#include "tst_engine_hearing.moc"
