// Enemies that hunt: they see only ahead until woken, hear the player's shots, find their way round
// walls and closed doors, and hit less often from farther away.
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "engine/core/simulation/enemies.h"
#include "support/engine_frames.h"
#include "support/engine_geometry.h"
#include "support/engine_ticks.h"
#include "support/game_project.h"

#include "core/objects/picture_file.h"
#include "core/project/names.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using namespace vornik;
using namespace vornik::engine;
using test::RunTicks;

namespace {

// World units per map cell; the rows below give distances as a number of cells times this.
constexpr double kCell = 32;

// Keeps the project folder and the session that reads it together; members are destroyed in
// reverse order, so the session goes before the project it was started from.
struct Played {
    test::GameProject project;
    std::unique_ptr<GameSession> session;

    // Needs the session to be set, as play() always does, and reaches the world of the level now
    // played.
    World &world() { return session->level()->world; }
};

// Draws the map as Карта1 with settings of the enemy's section "hel" changed, and starts its map test.
std::unique_ptr<Played> play(const QStringList &rows, const QList<QPair<QString, QString>> &enemySettings)
{
    auto played = std::make_unique<Played>();
    // The legend turns each map character into the object it stands for when the rows are drawn.
    const QHash<QChar, QString> legend = played->project.addObjectsOfEveryKind();
    // The settings are written before the map is drawn and the session is made, so the session
    // finds them when it loads the project.
    for (const auto &[key, value] : enemySettings)
        played->project.setSetting("Солдат", "hel", key, value);
    played->project.drawMap("Карта1", rows, legend);
    played->session = std::make_unique<GameSession>(played->project.folder(), 1);
    return played;
}

// The straight line between the enemy's centre and the player's position, in world units; walls
// between them do not count.
double distanceToPlayer(const World &world, const Enemy &enemy)
{
    return std::hypot(enemy.centre.x() - world.player.position.x(), enemy.centre.y() - world.player.position.y());
}

} // namespace

class TestEngineHunt : public QObject {
    Q_OBJECT

private slots:
    void enemyFindsTheWayRound_data();
    void enemyFindsTheWayRound();
    void enemySeesAheadAndHearsShots_data();
    void enemySeesAheadAndHearsShots();
    void hitChanceByDistance_data();
    void hitChanceByDistance();
    void shotsHitAsOftenAsTheChanceSays_data();
    void shotsHitAsOftenAsTheChanceSays();
    void hitEnemyFlashesThenFallsAndStays();
};

void TestEngineHunt::enemyFindsTheWayRound_data()
{
    QTest::addColumn<QStringList>("rows");

    // The straight way from the enemy to the player runs into a wall each time.
    QTest::newRow("round a corner") << QStringList{"##########",
                                                   "#P.......#",
                                                   "######...#",
                                                   "#E.......#",
                                                   "##########"};
    // The wall in column 4 is open only in the bottom row, so the enemy must go down, across and
    // back up.
    QTest::newRow("through an opening below") << QStringList{"#########",
                                                             "#P..#...#",
                                                             "#...#.E.#",
                                                             "#.......#",
                                                             "#########"};
    QTest::newRow("past a closed door") << QStringList{"#########",
                                                       "#P......#",
                                                       "####D##.#",
                                                       "#E......#",
                                                       "#########"};
}

void TestEngineHunt::enemyFindsTheWayRound()
{
    QFETCH(QStringList, rows);

    // An enemy that never shoots, woken from the start.
    auto played = play(rows, {{"bro", "0"}});
    Enemy &enemy = played->world().enemies.front();
    // Waking it by hand skips seeing and hearing, which the next test covers.
    enemy.alerted = true;
    // 2000 ticks leaves the enemy time to walk the longest way round.
    RunTicks(*played->session, PlayerInput(), 2000);
    // It comes up to two steps from the player, as when it walks straight.
    const double distance = distanceToPlayer(played->world(), enemy);
    // 2.5 cells is 80 units, so it ends within reach of the player.
    QVERIFY2(distance < 2.5 * kCell, qPrintable(QString::number(distance)));
}

void TestEngineHunt::enemySeesAheadAndHearsShots_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("fires");
    QTest::addColumn<bool>("woken");

    // An enemy first looks the way that is open longest.
    QTest::newRow("facing the player") << "#P....E..#" << false << true;
    // Seven open cells lie to the enemy's right and five to its left, so it first faces away from
    // the player.
    QTest::newRow("facing away, all quiet") << "#P....E.......#" << false << false;
    QTest::newRow("facing away, hears a shot") << "#P....E.......#" << true << true;
    QTest::newRow("facing away, a shot too far to hear")
        << "#P..............E.................#" << true << false;
}

void TestEngineHunt::enemySeesAheadAndHearsShots()
{
    QFETCH(QString, row);
    QFETCH(bool, fires);
    QFETCH(bool, woken);

    // Wall rows as wide as the row close it above and below, leaving one corridor.
    const QString wall(row.size(), QLatin1Char('#'));
    auto played = play({wall, row, wall}, {{"bro", "0"}});
    // The player fires at the wall behind, away from the enemy.
    played->world().player.angle = std::numbers::pi;
    PlayerInput input;
    input.fire = fires;
    // A single tick of firing is the only noise; the quiet ticks after it give the enemy time to
    // react.
    RunTicks(*played->session, input, 1);
    RunTicks(*played->session, PlayerInput(), 100);
    QCOMPARE(played->world().enemies.front().alerted, woken);
}

void TestEngineHunt::hitChanceByDistance_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("chance");

    QTest::newRow("point blank") << 0.0 << 1.0;
    // The rows fall from 1 at two cells (64) to 0.2 at twenty cells (640); eleven cells (352) is
    // halfway between them, hence 0.6, midway between 1 and 0.2.
    QTest::newRow("two steps") << 2 * kCell << 1.0;
    QTest::newRow("halfway") << 11 * kCell << 0.6;
    QTest::newRow("as far as it sees") << 20 * kCell << 0.2;
    QTest::newRow("farther") << 40 * kCell << 0.2;
}

void TestEngineHunt::hitChanceByDistance()
{
    QFETCH(double, distance);
    QFETCH(double, chance);

    QVERIFY2(std::abs(HitChance(distance) - chance) < 1e-9, qPrintable(QString::number(HitChance(distance))));
}

void TestEngineHunt::shotsHitAsOftenAsTheChanceSays_data()
{
    QTest::addColumn<int>("cells");

    QTest::newRow("two steps") << 2;
    QTest::newRow("six steps") << 6;
    QTest::newRow("twelve steps") << 12;
    QTest::newRow("eighteen steps") << 18;
}

void TestEngineHunt::shotsHitAsOftenAsTheChanceSays()
{
    QFETCH(int, cells);

    // An enemy that shoots every other tick for 10, held where it stands.
    const QString row = "#P" + QString(cells - 1, QLatin1Char('.')) + "E#";
    const QString wall(row.size(), QLatin1Char('#'));
    auto played = play({wall, row, wall}, {{"bro", "3000"}});
    played->project.setSetting("Игрок", "dan", "zdo", "1000000");
    World &world = played->world();
    // Enough health that 600 shots cannot kill the player; with no armour, each hit takes its full
    // damage off health.
    world.player.stock.health = 1000000;
    world.player.stock.armour = 0;
    Enemy &enemy = world.enemies.front();
    const Point standing = enemy.centre;
    constexpr int kShots = 600;
    int shots = 0;
    // The tick limit ends the loop even if the enemy stops shooting; the count check after it then
    // fails.
    for (int tick = 0; shots < kShots && tick < 10 * kShots; ++tick) {
        const int reloadBefore = enemy.reloadTicks;
        RunTicks(*played->session, PlayerInput(), 1);
        // Putting the enemy back each tick keeps the distance, and with it the hit chance, fixed.
        enemy.centre = standing;
        // A shot is counted when the reload count rises over the tick.
        shots += enemy.reloadTicks > reloadBefore ? 1 : 0;
    }
    QCOMPARE(shots, kShots);
    // Each hit takes 10 health, so the health lost over 10 is the number of hits.
    const double hits = (1000000 - world.player.stock.health) / 10.0;
    const double expected = HitChance(distanceToPlayer(world, enemy));
    // With 600 shots at a chance of 0.5, one standard deviation is about 0.02, so 0.06 allows
    // about three.
    QVERIFY2(std::abs(hits / kShots - expected) < 0.06, qPrintable(QString("%1 of %2, chance %3").arg(hits).arg(kShots).arg(expected)));
}

void TestEngineHunt::hitEnemyFlashesThenFallsAndStays()
{
    // A blue enemy five steps ahead, that never shoots.
    auto played = play({"########", "#P....E#", "########"}, {{"bro", "0"}});
    // A plain blue walking picture makes the enemy easy to tell from the walls and floor in a
    // rendered frame.
    QImage still(64, 64, QImage::Format_RGB32);
    still.fill(Qt::blue);
    WritePicture(still, played->project.objectFile("Солдат", names::kEnemyWalkPng), "PNG");
    played->project.setSetting("Солдат", "param", "a1", "0");
    // The session is made again so that it loads the new picture and setting.
    played->session = std::make_unique<GameSession>(played->project.folder(), 1);
    GameSession &session = *played->session;
    QImage frame(kScreenSize, QImage::Format_RGB32);
    const QPoint middle(kScreenSize.width() / 2 + 24, kScreenSize.height() / 2);
    const auto colourAt = [&](QPoint at) {
        test::Render(session, frame);
        return frame.pixelColor(at);
    };
    // Blue must be strong and well above red, so that shading still counts as the enemy.
    const auto blue = [](QColor colour) { return colour.blue() > 60 && colour.blue() > 3 * colour.red(); };
    const auto flashing = [](QColor colour) { return colour.red() > 100 && colour.red() > colour.blue(); };

    RunTicks(session, PlayerInput(), 1);
    QVERIFY(blue(colourAt(middle)));
    PlayerInput firing;
    firing.fire = true;
    // One firing tick is one shot at the enemy straight ahead.
    RunTicks(session, firing, 1);
    QVERIFY2(flashing(colourAt(middle)), qPrintable(colourAt(middle).name()));
    RunTicks(session, PlayerInput(), 20);
    QVERIFY(blue(colourAt(middle)));
    // Three more shots kill it; it falls and lies on the floor below the middle of the view.
    RunTicks(session, firing, 40);
    const Enemy &enemy = played->world().enemies.front();
    QVERIFY(enemy.health <= 0);
    RunTicks(session, PlayerInput(), 200);
    // This render also leaves the frame that the loop below scans for the fallen body.
    QVERIFY(!blue(colourAt(middle)));
    bool bodySeen = false;
    // Scans 60 pixels down from the middle, where the body should now lie.
    for (int row = middle.y(); row < middle.y() + 60; ++row)
        bodySeen = bodySeen || blue(frame.pixelColor(middle.x(), row));
    QVERIFY(bodySeen);
}

QTEST_MAIN(TestEngineHunt)
#include "tst_engine_hunt.moc"
