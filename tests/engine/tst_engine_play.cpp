// Playing one map: walking against walls, taking items, opening doors, fighting enemies. Each case
// draws a small map with the real templates' objects and plays it tick by tick.
#include "engine/core/assets/engine_messages.h"
#include "engine/core/session/game_session.h"
#include "engine/core/world/bodies.h"
#include "support/engine_geometry.h"
#include "support/engine_texts.h"
#include "support/engine_ticks.h"
#include "support/game_font.h"
#include "support/game_project.h"

#include "core/text/text_file.h"

#include <QtTest>

using namespace vornik;
using namespace vornik::engine;
using test::RunTicks;
using test::Walking;

namespace {

// World units per map cell. A letter in column c and row r stands at the cell centre ((c + 0.5) *
// 32, (r + 0.5) * 32); for example, P at column 2, row 3 is at (80, 112).
constexpr int kCell = 32;
// Long enough to walk across any of these maps.
constexpr int kWalkTicks = 300;

// Everything one played map needs. The members are destroyed in reverse order, so the session goes
// before the project and legend.
struct Played {
    // The test project on disk. The session is opened on its folder.
    test::GameProject project;
    // Which map character stands for which object. It is filled by addObjectsOfEveryKind and
    // handed to drawMap.
    QHash<QChar, QString> legend;
    // Created last in play, once the map has been drawn.
    std::unique_ptr<GameSession> session;

    // The current level's world, by reference, so tests can set stock, card level or positions
    // directly between ticks. It needs the session to have a level, as it does while playing.
    World &world() { return session->level()->world; }
};

// Draws the map as Карта1 and starts its map test.
std::unique_ptr<Played> play(const QStringList &rows,
                             const std::function<void(test::GameProject &)> &adjust = {})
{
    // Held through a unique_ptr so the Played object never moves, and references tests take into
    // it stay valid.
    auto played = std::make_unique<Played>();
    // Every kind of object is added before adjust runs, so adjust can rewrite their settings
    // before the session reads them.
    played->legend = played->project.addObjectsOfEveryKind();
    // adjust defaults to an empty std::function, which must not be called; the check skips it.
    if (adjust)
        adjust(played->project);
    // The map is drawn only after adjust, so a changed setting is already on disk when the session
    // loads the project.
    played->project.drawMap(QStringLiteral("Карта1"), rows, played->legend);
    // Opened last, on the folder as it then stands.
    played->session = std::make_unique<GameSession>(played->project.folder().toStdString(), 1, test::GameFont());
    return played;
}

// An input with only fire set, for RunTicks to feed tick after tick.
PlayerInput firing()
{
    PlayerInput input;
    input.fire = true;
    return input;
}

// The first block flagged as a door. The result of find_if is dereferenced without a check, so
// callers use this only on maps drawn with a D.
const Block &doorOf(const World &world)
{
    return *std::find_if(world.blocks.begin(), world.blocks.end(), [](const Block &block) { return block.isDoor; });
}

// An input with only use set. The door tests give it for a single tick, with the door in the cell
// next to the player.
PlayerInput usingDoor()
{
    PlayerInput input;
    input.use = true;
    return input;
}

} // namespace

// Qt test class. Each private slot is a test, and each slot ending in _data supplies the rows of
// the test with the same name.
class TestEnginePlay : public QObject {
    Q_OBJECT

private slots:
    void startsAtThePlayerLookingTheOpenWay();
    void wallsStopThePlayer_data();
    void wallsStopThePlayer();
    void pickups_data();
    void pickups();
    void amountsNearTheLargestNumber_data();
    void amountsNearTheLargestNumber();
    void cardOfAnOlderSettingsFile();
    void doors_data();
    void doors();
    void doorSlidesOpenAndShut_data();
    void doorSlidesOpenAndShut();
    void doorNeverClosesOnABody_data();
    void doorNeverClosesOnABody();
    void shotEnemyDies();
    void enemyShootsThePlayer_data();
    void enemyShootsThePlayer();
    void enemiesComeUpToThePlayer_data();
    void enemiesComeUpToThePlayer();
    void soundObjects_data();
    void soundObjects();
};

void TestEnginePlay::startsAtThePlayerLookingTheOpenWay()
{
    auto played = play({"#####",
                        "#...#",
                        "#...#",
                        "#.P.#",
                        "#####"});
    // Constructing the session goes straight into playing the map, with no other screen first.
    QCOMPARE(played->session->screen(), GameSession::Screen::Playing);
    // P is at column 2, row 3, so it starts at the cell centre (80, 112).
    QCOMPARE(played->world().player.position, Point(2.5 * kCell, 3.5 * kCell));
    // Up the map (-y) is the longest way open.
    QVERIFY(std::abs(std::sin(played->world().player.angle) + 1) < 1e-9);
    // The starting stock the pickup rows below rely on: 100 health, weapon 1 and its 32 rounds.
    QCOMPARE(played->world().player.stock.health, 100);
    QCOMPARE(played->world().player.stock.weapon, 1);
    QCOMPARE(played->world().player.stock.roundsOf(1), 32);
}

void TestEnginePlay::wallsStopThePlayer_data()
{
    QTest::addColumn<int>("strafe");
    QTest::addColumn<Point>("stop");

    // The body is half the 32 by 32 footprint: it stops 8 units short of a wall.
    QTest::newRow("straight into the wall") << 0 << Point(6 * kCell - 8, 1.5 * kCell);
    // The walk faces +x, and strafe 1 pushes toward +y. The right wall starts at x = 6 * 32 = 192
    // and the bottom wall row at y = 2 * 32 = 64, so the centre stops at (184, 56).
    QTest::newRow("slides along the wall into the corner") << 1 << Point(6 * kCell - 8, 2 * kCell - 8);
}

void TestEnginePlay::wallsStopThePlayer()
{
    QFETCH(int, strafe);
    QFETCH(Point, stop);

    auto played = play({"#######",
                        "#P....#",
                        "#######"});
    // The same walking input is given on every tick, long enough to reach the wall.
    RunTicks(*played->session, Walking(1, strafe), kWalkTicks);
    const Point at = played->world().player.position;
    // Within 2 units of the stop, since steps need not land on it exactly.
    QVERIFY2(std::abs(at.x() - stop.x()) < 2 && std::abs(at.y() - stop.y()) < 2,
             qPrintable(QStringLiteral("stopped at %1, %2").arg(at.x()).arg(at.y())));
    // Never past the stop on either axis: the body never enters the wall, even by a fraction.
    QVERIFY(at.x() <= stop.x() && at.y() <= stop.y());
}

void TestEnginePlay::pickups_data()
{
    QTest::addColumn<QChar>("item");
    QTest::addColumn<QStringList>("setting");   // object, section, key, value
    QTest::addColumn<int>("healthBefore");
    QTest::addColumn<int>("roundsBefore");      // of weapon 1
    QTest::addColumn<int>("cardBefore");
    QTest::addColumn<int>("health");
    QTest::addColumn<int>("armour");
    QTest::addColumn<int>("weapon");
    QTest::addColumn<int>("rounds");            // of the weapon in hand
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("taken");

    // setting lists an object, section, key and value written to that object's settings before the
    // session starts. An empty list keeps the template's own settings.
    QTest::newRow("health pack adds its value")
        << QChar('H') << QStringList{"Аптечка", "hel", "zdo", "25"} << 40 << 32 << 0 << 65 << 0 << 1 << 32 << 0 << true;
    // With the template's value, 40 health goes up to 100 and no further, so the start health caps
    // it.
    QTest::newRow("health pack fills up to the start health")
        << QChar('H') << QStringList() << 40 << 32 << 0 << 100 << 0 << 1 << 32 << 0 << true;
    QTest::newRow("health pack stays while health is full")
        << QChar('H') << QStringList() << 100 << 32 << 0 << 100 << 0 << 1 << 32 << 0 << false;
    QTest::newRow("armour adds its value")
        << QChar('C') << QStringList{"Броня", "hel", "bro", "35"} << 100 << 32 << 0 << 100 << 35 << 1 << 32 << 0 << true;
    // 10 rounds become 32. Weapon 1's most is 32, the same as its starting rounds.
    QTest::newRow("ammunition adds up to the weapon's most")
        << QChar('A') << QStringList() << 100 << 10 << 0 << 100 << 0 << 1 << 32 << 0 << true;
    // 10 + 5 = 15, under the most, so the whole value is added.
    QTest::newRow("ammunition adds its rounds")
        << QChar('A') << QStringList{"Патроны", "hel", "bro", "5"} << 100 << 10 << 0 << 100 << 0 << 1 << 15 << 0 << true;
    QTest::newRow("ammunition stays while the weapon is full")
        << QChar('A') << QStringList() << 100 << 32 << 0 << 100 << 0 << 1 << 32 << 0 << false;
    QTest::newRow("ammunition of a weapon not in use stays")
        << QChar('A') << QStringList{"Патроны", "hel", "zdo", "5"} << 100 << 10 << 0 << 100 << 0 << 1 << 10 << 0 << false;
    // After this pickup the weapon in hand is 2, and it holds 200 rounds.
    QTest::newRow("weapon comes loaded and in hand")
        << QChar('W') << QStringList{"Автомат", "hel", "zdo", "1"} << 100 << 32 << 0 << 100 << 0 << 2 << 200 << 0 << true;
    QTest::newRow("weapon not in use stays")
        << QChar('W') << QStringList{"Автомат", "hel", "zdo", "8"} << 100 << 32 << 0 << 100 << 0 << 1 << 32 << 0 << false;
    // The held level is the setting plus one: uro 2 gives card level 3.
    QTest::newRow("card gives its level")
        << QChar('K') << QStringList{"Ключ", "par", "uro", "2"} << 100 << 32 << 0 << 100 << 0 << 1 << 32 << 3 << true;
    // Items that would add nothing, or take something away, stay where they lie.
    QTest::newRow("health pack of nothing stays")
        << QChar('H') << QStringList{"Аптечка", "hel", "zdo", "0"} << 40 << 32 << 0 << 40 << 0 << 1 << 32 << 0 << false;
    QTest::newRow("health pack taking health stays")
        << QChar('H') << QStringList{"Аптечка", "hel", "zdo", "-30"} << 40 << 32 << 0 << 40 << 0 << 1 << 32 << 0 << false;
    QTest::newRow("armour of nothing stays")
        << QChar('C') << QStringList{"Броня", "hel", "bro", "0"} << 100 << 32 << 0 << 100 << 0 << 1 << 32 << 0 << false;
    QTest::newRow("ammunition taking rounds stays")
        << QChar('A') << QStringList{"Патроны", "hel", "bro", "-5"} << 100 << 10 << 0 << 100 << 0 << 1 << 10 << 0 << false;
    // uro 1 gives level 2, below the 5 held, so the card is left lying.
    QTest::newRow("card below the one held stays")
        << QChar('K') << QStringList{"Ключ", "par", "uro", "1"} << 100 << 32 << 5 << 100 << 0 << 1 << 32 << 5 << false;
    // uro 1 gives level 2, equal to the 2 held. Only a strictly higher card is taken.
    QTest::newRow("card of the level held stays")
        << QChar('K') << QStringList{"Ключ", "par", "uro", "1"} << 100 << 32 << 2 << 100 << 0 << 1 << 32 << 2 << false;
}

void TestEnginePlay::pickups()
{
    QFETCH(QChar, item);
    QFETCH(QStringList, setting);
    QFETCH(int, healthBefore);
    QFETCH(int, roundsBefore);
    QFETCH(int, cardBefore);
    QFETCH(int, health);
    QFETCH(int, armour);
    QFETCH(int, weapon);
    QFETCH(int, rounds);
    QFETCH(int, card);
    QFETCH(bool, taken);

    // P is in column 1 and the item in column 4, so walking right passes over it.
    auto played = play({"######", QStringLiteral("#P..%1#").arg(item), "######"}, [&](test::GameProject &project) {
        if (!setting.isEmpty())
            project.setSetting(setting[0], setting[1], setting[2], setting[3]);
    });
    // The stock is set after the session has started, overriding the template's start values for
    // this row.
    PlayerStock &stock = played->world().player.stock;
    stock.health = healthBefore;
    stock.roundsOf(1) = roundsBefore;
    played->world().player.cardLevel = cardBefore;
    // Exactly one pickup lies on the map before walking, so an empty list afterwards means this
    // item was taken.
    QCOMPARE(played->world().pickups.size(), std::size_t(1));

    RunTicks(*played->session, Walking(1), kWalkTicks);
    QCOMPARE(stock.health, health);
    QCOMPARE(stock.armour, armour);
    QCOMPARE(stock.weapon, weapon);
    // The weapon in hand may be 2 after a weapon pickup, so rounds are read for stock.weapon, not
    // for weapon 1.
    QCOMPARE(stock.roundsOf(stock.weapon), rounds);
    QCOMPARE(played->world().player.cardLevel, card);
    QCOMPARE(played->world().pickups.empty(), taken);
}

void TestEnginePlay::amountsNearTheLargestNumber_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QStringList>("setting");   // object, section, key, value
    QTest::addColumn<int>("before");            // of what the item adds to
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("left");              // items still lying

    // The largest int, as text for a settings value.
    const QString largest = QString::number(std::numeric_limits<int>::max());
    // From 0, the first pack gives the largest int. The second would pass it, so armour stays
    // there and that pack stays lying: one left.
    QTest::newRow("two armour packs stop at the largest number")
        << "CC" << QStringList{"Броня", "hel", "bro", largest} << 0 << std::numeric_limits<int>::max() << 1;
    // 5 plus the largest int stops at the largest int, and the pack is taken.
    QTest::newRow("armour pack over armour held")
        << "C." << QStringList{"Броня", "hel", "bro", largest} << 5 << std::numeric_limits<int>::max() << 0;
    // The huge value is still capped at the start health of 100.
    QTest::newRow("health pack fills up to the start health")
        << "H." << QStringList{"Аптечка", "hel", "zdo", largest} << 40 << 100 << 0;
    // The huge value is still capped at weapon 1's most of 32.
    QTest::newRow("ammunition adds up to the weapon's most")
        << "A." << QStringList{"Патроны", "hel", "bro", largest} << 10 << 32 << 0;
}

// Amounts near the largest int, as a settings file may hold them, add up without wrapping round.
void TestEnginePlay::amountsNearTheLargestNumber()
{
    QFETCH(QString, items);
    QFETCH(QStringList, setting);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, left);

    // The two item characters fill columns 4 and 5; "." leaves a cell empty.
    auto played = play({"#######", "#P.." + items + "#", "#######"}, [&](test::GameProject &project) {
        project.setSetting(setting[0], setting[1], setting[2], setting[3]);
    });
    PlayerStock &stock = played->world().player.stock;
    // Picks what the first item adds to: C gives armour, H gives health, anything else gives
    // weapon 1's rounds. It is a reference, so the check after walking sees the change.
    int &value = items.startsWith('C') ? stock.armour : items.startsWith('H') ? stock.health : stock.roundsOf(1);
    value = before;
    RunTicks(*played->session, Walking(1), kWalkTicks);
    QCOMPARE(value, after);
    // Items still lying after the walk.
    QCOMPARE(int(played->world().pickups.size()), left);
}

void TestEnginePlay::cardOfAnOlderSettingsFile()
{
    // Older settings files keep the card's level in section "pro", where the card editor reads it too.
    auto played = play({"######", "#P..K#", "######"}, [](test::GameProject &project) {
        // Replaces the whole settings file, so it has no par section, and uro comes only from
        // section pro. Level 3 there gives card level 4, the same plus one as par uro.
        WriteFileBytes(project.objectFile("Ключ", "Настройка.ini"), "[mas]\r\nwid=32\r\nhei=32\r\n[pro]\r\nuro=3\r\n");
    });
    RunTicks(*played->session, Walking(1), kWalkTicks);
    QCOMPARE(played->world().player.cardLevel, 4);
}

void TestEnginePlay::doors_data()
{
    QTest::addColumn<QString>("doorLevel");
    QTest::addColumn<int>("cardLevel");
    QTest::addColumn<bool>("opens");

    // A door opens when the held card level is at least the door's level; level 0 needs no card.
    QTest::newRow("no card needed") << "0" << 0 << true;
    QTest::newRow("card too low") << "2" << 1 << false;
    QTest::newRow("card of the level") << "2" << 2 << true;
    QTest::newRow("higher card") << "2" << 9 << true;
}

void TestEnginePlay::doors()
{
    QFETCH(QString, doorLevel);
    QFETCH(int, cardLevel);
    QFETCH(bool, opens);

    // The door is in the cell next to the player, so one tick of use reaches it.
    auto played = play({"#######",
                        "#PD...#",
                        "#######"},
                       [&](test::GameProject &project) { project.setSetting("Дверь", "hel", "zdo", doorLevel); });
    played->world().player.cardLevel = cardLevel;
    // A single tick of use decides whether the door opens.
    RunTicks(*played->session, usingDoor(), 1);
    QCOMPARE(doorOf(played->world()).open, opens);
    // A refused door leaves exactly one message, doorNeedsCard with the door's level. An opened
    // door leaves none.
    const QStringList expected = opens ? QStringList() : QStringList{test::Text(messages::doorNeedsCard(doorLevel.toInt()))};
    QCOMPARE(test::Texts(played->session->messages()), expected);

    // The door's open flag was checked before this walk starts.
    RunTicks(*played->session, Walking(1), kWalkTicks);
    // Through the open door to the wall behind it, or stopped before the closed one.
    QCOMPARE(played->world().player.position.x() > 3 * kCell, opens);
}

void TestEnginePlay::doorSlidesOpenAndShut_data()
{
    QTest::addColumn<int>("ticks");       // after the player used it
    QTest::addColumn<int>("slid");        // in ticks of sliding

    // The rows pin kDoorSlideTicks at 50. Shutting runs from 575 (half) to 600 (shut), so half a
    // slide is 25 ticks. Opening and shutting each take 50 ticks, and it stays open in between.
    QTest::newRow("half open") << kDoorSlideTicks / 2 << kDoorSlideTicks / 2;
    QTest::newRow("wholly open after half a second") << kDoorSlideTicks << kDoorSlideTicks;
    QTest::newRow("still open five seconds on") << 500 << kDoorSlideTicks;
    QTest::newRow("half shut") << 575 << kDoorSlideTicks / 2;
    QTest::newRow("shut") << 600 << 0;
}

void TestEnginePlay::doorSlidesOpenAndShut()
{
    QFETCH(int, ticks);
    QFETCH(int, slid);

    auto played = play({"#######",
                        "#PD...#",
                        "#######"});
    // The tick of use counts as the first of ticks.
    RunTicks(*played->session, usingDoor(), 1);
    // The remaining ticks - 1 make the total ticks since use.
    RunTicks(*played->session, PlayerInput(), ticks - 1);
    const Block &door = doorOf(played->world());
    QCOMPARE(door.slidTicks, slid);
    // The door stays solid until fully slid open; a half-open door still blocks.
    QCOMPARE(door.isSolid(), slid < kDoorSlideTicks);
}

void TestEnginePlay::doorNeverClosesOnABody_data()
{
    QTest::addColumn<QString>("body");

    QTest::newRow("the player") << "player";
    QTest::newRow("an enemy") << "enemy";
}

// Whoever stands in the doorway keeps the door wholly open, long after its time; once the doorway
// is free, the door stays open five seconds more and then slides shut.
void TestEnginePlay::doorNeverClosesOnABody()
{
    QFETCH(QString, body);

    // The player, the door next to it, and one enemy further along in column 5.
    auto played = play({"#######",
                        "#PD..E#",
                        "#######"});
    GameSession &session = *played->session;
    World &world = played->world();
    // The enemy's shots do not end the test.
    world.player.stock.health = 1000000;
    // Use, then kDoorSlideTicks more ticks, leaves the door wholly open before the body is placed.
    RunTicks(session, usingDoor(), 1);
    RunTicks(session, PlayerInput(), kDoorSlideTicks);
    const Block &door = doorOf(world);
    // A reference to whichever body this row places: the player's position or the first enemy's
    // centre.
    Point &standing = body == "player" ? world.player.position : world.enemies.front().centre;
    // Saved so the body can be put back out of the doorway afterwards.
    const Point before = standing;
    // 1000 ticks is far past the 600 after which a door left alone is shut. The body is set back
    // at the doorway's centre before every step, since stepping may move it.
    for (int tick = 0; tick < 1000; ++tick) {
        standing = door.area.center();
        session.step(PlayerInput());
        QVERIFY2(!door.isSolid(), qPrintable(QStringLiteral("shut on the %1 at tick %2").arg(body).arg(tick)));
    }
    // The doorway is now free, and the five-second wait starts from here.
    standing = before;
    // 450 ticks is under five seconds (500), so the door is still open.
    RunTicks(session, PlayerInput(), 450);
    QVERIFY(!door.isSolid());
    // 450 + 150 = 600, past the 500 of waiting plus 50 of sliding, so the door has fully shut.
    RunTicks(session, PlayerInput(), 150);
    QCOMPARE(door.slidTicks, 0);
}

void TestEnginePlay::shotEnemyDies()
{
    auto played = play({"########",
                        "#P....E#",
                        "########"});
    GameSession &session = *played->session;
    const Enemy &enemy = played->world().enemies.front();
    // The pistol: 30 a shot, a shot every 10 ticks; the enemy has 100.
    RunTicks(session, firing(), 31);
    QCOMPARE(played->world().player.stock.roundsOf(1), 28);
    QCOMPARE(enemy.health, -20);
    // It no longer stands in the way.
    RunTicks(session, Walking(1), kWalkTicks);
    // Walking past the enemy's centre shows its body no longer blocks.
    QVERIFY(played->world().player.position.x() > enemy.centre.x());
}

void TestEnginePlay::enemyShootsThePlayer_data()
{
    QTest::addColumn<int>("armourBefore");
    QTest::addColumn<int>("health");
    QTest::addColumn<int>("armour");

    // The enemy's template hits for 10; armour takes half of it.
    QTest::newRow("no armour") << 0 << 90 << 0;
    // A hit of 10 splits 5 to armour and 5 to health: health 95, armour 45.
    QTest::newRow("armour takes half") << 50 << 95 << 45;
    // Armour covers only 3 of its 5, and the 2 it cannot cover go to health as well: 100 - 7 = 93,
    // armour 0.
    QTest::newRow("armour runs out") << 3 << 93 << 0;
}

void TestEnginePlay::enemyShootsThePlayer()
{
    QFETCH(int, armourBefore);
    QFETCH(int, health);
    QFETCH(int, armour);

    auto played = play({"##########",
                        "#P......E#",
                        "##########"});
    // Armour is set after the session has started, overriding the template's starting value.
    played->world().player.stock.armour = armourBefore;
    // 30 shots a minute: after seeing the player the enemy waits half of its two seconds, then
    // shoots once.
    RunTicks(*played->session, PlayerInput(), 250);
    // After 250 ticks exactly one hit of 10 has landed, per the comment above.
    QCOMPARE(played->world().player.stock.health, health);
    QCOMPARE(played->world().player.stock.armour, armour);
}

void TestEnginePlay::enemiesComeUpToThePlayer_data()
{
    QTest::addColumn<QString>("row");

    QTest::newRow("one enemy") << "#P......E..#";
    // The one behind stops at the back of the one in front, not in it.
    QTest::newRow("two in a row") << "#P.......EE#";
}

void TestEnginePlay::enemiesComeUpToThePlayer()
{
    QFETCH(QString, row);

    auto played = play({"############", row, "############"},
                       [](test::GameProject &project) { project.setSetting("Солдат", "hel", "bro", "0"); });
    // 1000 ticks give the enemies time to walk up and stop.
    RunTicks(*played->session, PlayerInput(), 1000);
    const std::vector<Enemy> &enemies = played->world().enemies;
    // The first up to two steps from the player, and without a shot.
    const double distance = enemies.front().centre.x() - played->world().player.position.x();
    // The first enemy stops 2 cells (64 units) from the player, within 1 unit.
    QVERIFY2(std::abs(distance - 2 * kCell) < 1, qPrintable(QString::number(distance)));
    QCOMPARE(played->world().player.stock.health, 100);
    for (std::size_t behind = 1; behind < enemies.size(); ++behind) {
        // Neighbouring enemies' bodies do not overlap.
        QVERIFY(!EnemyBody(enemies[behind - 1]).intersects(EnemyBody(enemies[behind])));
        // The second enemy started in column 10, at x = 336. Being below 320 shows it moved at
        // least 16 units forward.
        QVERIFY2(enemies[behind].centre.x() < 10 * kCell, qPrintable(QString::number(enemies[behind].centre.x())));
    }
}

void TestEnginePlay::soundObjects_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("walks");
    QTest::addColumn<int>("startTick");   // -1: it does not start

    // The player's body reaches it on the 57th tick of walking; the enemy's on the 150th of its.
    QTest::newRow("at once, once") << "2" << "0" << "#P..S...#" << false << 0;
    // The rows pair trigger 2 with starting at once, 1 with the player's touch and 0 with an
    // enemy's, and repeat 1 with looping.
    QTest::newRow("at once, over and over") << "2" << "1" << "#P..S...#" << false << 0;
    QTest::newRow("when the player touches it") << "1" << "0" << "#P..S...#" << true << 57;
    QTest::newRow("not for an enemy") << "1" << "0" << "#P..S..E#" << false << -1;
    QTest::newRow("when an enemy touches it") << "0" << "0" << "#P..S..E#" << false << 150;
    QTest::newRow("not for the player") << "0" << "0" << "#P..S...#" << true << -1;
}

void TestEnginePlay::soundObjects()
{
    QFETCH(QString, trigger);
    QFETCH(QString, repeat);
    QFETCH(QString, row);
    QFETCH(bool, walks);
    QFETCH(int, startTick);

    auto played = play({"#########", row, "#########"}, [&](test::GameProject &project) {
        // Written to param before the session starts, so the siren is loaded with them.
        project.setSetting("Сирена", "param", "1", trigger);
        project.setSetting("Сирена", "param", "2", repeat);
        // A four-byte file in the sound's place. Cues are matched by this path, not by its
        // content.
        WriteFileBytes(project.objectFile("Сирена", "Звук.wav"), "RIFF");
    });
    // The path as the session reports it, for comparing with cues and looping sounds.
    const std::string sound = played->project.objectFile("Сирена", "Звук.wav").toStdString();
    const bool loops = repeat == "1";
    GameSession &session = *played->session;
    int started = -1;
    // 300 ticks, enough to pass the latest start in the data, tick 150.
    for (int tick = 0; tick < 300; ++tick) {
        session.step(Walking(walks ? 1 : 0));
        // takeEvents takes this tick's cued sounds, so each tick is counted on its own.
        const bool cued = std::ranges::count(session.takeEvents().sounds, sound) > 0;
        // Looping sounds are matched by their file member.
        const bool looping = std::ranges::count(session.loopingSounds(), sound, &LoopingSound::file) > 0;
        if (loops) {
            // Looping from the tick it started on.
            QVERIFY(!cued);
            QVERIFY(started < 0 || looping);
        } else {
            // Once, however long it is touched.
            QVERIFY(!looping);
            QVERIFY(started < 0 || !cued);
        }
        // started keeps the first tick on which the sound was either cued or looping.
        if (started < 0 && (cued || looping))
            started = tick;
    }
    // -1 means it never started. Otherwise the start must fall within 2 ticks of the expected one.
    QVERIFY2(startTick < 0 ? started == -1 : std::abs(started - startTick) <= 2, qPrintable(QString::number(started)));
}

QTEST_MAIN(TestEnginePlay)
#include "tst_engine_play.moc"
