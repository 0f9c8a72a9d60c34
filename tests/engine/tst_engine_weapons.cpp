// The player's weapons in play: the number keys choose among the weapons carried, the shot uses the
// rounds of the weapon in hand, and an empty weapon says so while the trigger is held.
#include "engine/core/session/game_session.h"
#include "engine/core/simulation/player_input.h"
#include "engine/core/simulation/simulation.h"
#include "engine/core/simulation/tick_events.h"
#include "support/engine_texts.h"
#include "support/game_font.h"
#include "support/game_project.h"

#include <QtTest>

using namespace vornik;
using namespace vornik::engine;

namespace {

// A map test of a corridor, with the template player: weapon 1 in hand with 32 rounds.
struct Corridor {
    Corridor()
    {
        project.drawMap("Карта1", {"#######", "#P....#", "#######"}, project.addObjectsOfEveryKind());
        // The map is drawn before the session is made, so the session finds it in the project's
        // folder.
        session = std::make_unique<GameSession>(project.folder().toStdString(), 1, test::GameFont());
    }

    // This reaches the live player's stock in the current level, so a test changes rounds and
    // weapons in place between steps.
    PlayerStock &stock() { return session->level()->world.player.stock; }

    test::GameProject project;
    std::unique_ptr<GameSession> session;
};

// An input that only presses a weapon number, with every other field left at its default.
PlayerInput Choosing(int weapon)
{
    PlayerInput input;
    input.weapon = weapon;
    return input;
}

PlayerInput Firing()
{
    PlayerInput input;
    input.fire = true;
    return input;
}

} // namespace

class TestEngineWeapons : public QObject {
    Q_OBJECT

private slots:
    void numberKeyChoosesACarriedWeapon_data();
    void numberKeyChoosesACarriedWeapon();
    void shotTakesARoundOfTheWeaponInHand();
    void emptyWeaponSaysSoEveryHalfSecond();
};

void TestEngineWeapons::numberKeyChoosesACarriedWeapon_data()
{
    QTest::addColumn<QList<int>>("carried");   // besides weapon 1
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<int>("inHand");

    // A number the player does not carry leaves weapon 1 in hand.
    QTest::newRow("a weapon not carried") << QList<int>() << QList<int>{2} << 1;
    QTest::newRow("a weapon carried") << QList<int>{2} << QList<int>{2} << 2;
    QTest::newRow("and back") << QList<int>{2} << QList<int>{2, 1} << 1;
    QTest::newRow("the ninth") << QList<int>{9} << QList<int>{9} << 9;
    // 0, 10 and -1 lie outside 1 to 9 and leave the weapon in hand unchanged.
    QTest::newRow("no number") << QList<int>{2} << QList<int>{2, 0} << 2;
    QTest::newRow("past the ninth") << QList<int>{2} << QList<int>{2, 10} << 2;
    QTest::newRow("below the first") << QList<int>{2} << QList<int>{2, -1} << 2;
}

void TestEngineWeapons::numberKeyChoosesACarriedWeapon()
{
    QFETCH(QList<int>, carried);
    QFETCH(QList<int>, pressed);
    QFETCH(int, inHand);

    Corridor corridor;
    for (int weapon : carried)
        corridor.stock().owned.at(weapon - 1) = true;
    for (int weapon : pressed)
        corridor.session->step(Choosing(weapon));
    QCOMPARE(corridor.stock().weapon, inHand);
}

void TestEngineWeapons::shotTakesARoundOfTheWeaponInHand()
{
    Corridor corridor;
    corridor.stock().owned.at(2 - 1) = true;
    corridor.stock().roundsOf(2) = 3;
    corridor.session->step(Choosing(2));
    corridor.session->step(Firing());
    // One shot takes one round from weapon 2, from 3 down to 2, and leaves weapon 1's 32 alone.
    QCOMPARE(corridor.stock().roundsOf(2), 2);
    QCOMPARE(corridor.stock().roundsOf(1), 32);
}

void TestEngineWeapons::emptyWeaponSaysSoEveryHalfSecond()
{
    Corridor corridor;
    corridor.stock().roundsOf(1) = 0;
    World &world = corridor.session->level()->world;
    QList<int> saidAt;
    for (int tick = 0; tick < 120; ++tick) {
        TickEvents events;
        // Stepping the world directly, with fire held on every tick.
        Step(world, Firing(), events);
        if (!events.messages.empty()) {
            QCOMPARE(test::Texts(events.messages), QStringList{"Нет патронов"});
            saidAt << tick;
        }
    }
    // The message comes on the first tick and then every 50 ticks while the trigger stays held.
    QCOMPARE(saidAt, QList<int>({0, 50, 100}));
    QCOMPARE(corridor.stock().roundsOf(1), 0);
    // An empty weapon is not swapped for another.
    QCOMPARE(corridor.stock().weapon, 1);
}

QTEST_MAIN(TestEngineWeapons)
#include "tst_engine_weapons.moc"
