// The run of a game from its first screen: which maps the test level plays, the menu, zones that
// end a map or the game, dying, Esc, and saving and loading a game.
#include "engine/core/session/game_session.h"
#include "engine/core/world/units.h"
#include "support/engine_geometry.h"
#include "support/engine_texts.h"
#include "support/engine_ticks.h"
#include "support/game_font.h"
#include "support/game_project.h"

#include "core/project/paths.h"
#include "core/text/text_file.h"

#include <QtTest>

using namespace vornik;
using namespace vornik::engine;
using test::RunTicks;
using test::Walking;
using Screen = GameSession::Screen;

namespace {

// Tick bound for the walks in this file, so a walk that never reaches a zone ends and the
// following checks fail instead of hanging.
constexpr int kWalkTicks = 300;

// "Сохранение.ini" of a game saved on Карта2 with health 37, armour 15, weapon 2 in use, weapons 1
// and 2 carried with 5 and 7 rounds: Windows-1251, lines ending in CR LF.
const QByteArray kSavedOnTheSecondMap = QByteArray("[igra]\r\n"
                                                   "karta=\xca\xe0\xf0\xf2\xe0" "2\r\n"
                                                   "zdo=37\r\n"
                                                   "bro=15\r\n"
                                                   "oruzhie=2\r\n"
                                                   "est1=1\r\npatroni1=5\r\n"
                                                   "est2=1\r\npatroni2=7\r\n"
                                                   "est3=0\r\npatroni3=0\r\n"
                                                   "est4=0\r\npatroni4=0\r\n"
                                                   "est5=0\r\npatroni5=0\r\n"
                                                   "est6=0\r\npatroni6=0\r\n"
                                                   "est7=0\r\npatroni7=0\r\n"
                                                   "est8=0\r\npatroni8=0\r\n"
                                                   "est9=0\r\npatroni9=0\r\n");

// Three maps, each with the player walking into a zone straight ahead.
struct ThreeMaps {
    // Adds Карта2 and Карта3 and draws all three maps alike, the zone three cells right of the
    // player on the middle row; the list then holds three maps, as the level 4 row of testLevel
    // expects.
    ThreeMaps()
    {
        // The legend is taken first because drawMap needs it to turn the grid's letters into
        // objects.
        legend = project.addObjectsOfEveryKind();
        project.addMap("Карта2");
        project.addMap("Карта3");
        for (const char *map : {"Карта1", "Карта2", "Карта3"})
            project.drawMap(map, {"#######", "#P..Z.#", "#######"}, legend);
    }

    // project is declared before legend and is built before the constructor body uses it.
    test::GameProject project;
    QHash<QChar, QString> legend;
};

// Name of the map in play, or an empty string when no level is loaded, as on the menu, Won and
// Lost screens; rows compare against QString() for those.
QString mapOf(const GameSession &session)
{
    return session.level() != nullptr ? test::Text(session.level()->world.mapName) : QString();
}

// Walks ahead until the map being played is over, and goes on past its figures to the next map.
void walkToTheEndOfTheMap(GameSession &session)
{
    const QString map = mapOf(session);
    // Stops as soon as play ends, the map changes or kWalkTicks run out, whichever comes first.
    for (int tick = 0; tick < kWalkTicks && session.screen() == Screen::Playing && mapOf(session) == map; ++tick)
        session.step(Walking(1));
    // Any screen but Summary is left as it is.
    if (session.screen() != Screen::Summary)
        return;
    // A key right after play is ignored on the figures screen, so a second of ticks passes before
    // Confirm goes on to the next map.
    RunTicks(session, PlayerInput(), kTicksPerSecond);
    session.press(ScreenKey::Confirm);
}

} // namespace

class TestEngineSession : public QObject {
    Q_OBJECT

private slots:
    void testLevel_data();
    void testLevel();
    void menuStartsTheFirstMap();
    void zones_data();
    void zones();
    void deathShowsTheLoseScreen_data();
    void deathShowsTheLoseScreen();
    void escape();
    void loopingSoundsGoOnAfterTheMenu();
    void figuresBeforeTheNextMap_data();
    void figuresBeforeTheNextMap();
    void savedGameStartsItsMapAgain();
    void loadingABadSave_data();
    void loadingABadSave();
    void savingAndLoadingWithNothingThere();
};

// Level 0 plays the whole game from the menu, level n starts straight on the nth listed map, and a
// number past the list falls back to the menu with a message.
void TestEngineSession::testLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("0: the whole game from the menu") << 0 << Screen::Menu << QString() << QStringList();
    QTest::newRow("1: the first map") << 1 << Screen::Playing << "Карта1" << QStringList();
    QTest::newRow("3: the third map") << 3 << Screen::Playing << "Карта3" << QStringList();
    QTest::newRow("4: not in the list") << 4 << Screen::Menu << QString()
                                        << QStringList{"Карты номер 4 нет в списке карт (карт в нём: 3): запущена вся игра"};
}

void TestEngineSession::testLevel()
{
    QFETCH(int, level);
    QFETCH(Screen, screen);
    QFETCH(QString, map);
    QFETCH(QStringList, messages);

    ThreeMaps maps;
    const GameSession session(maps.project.folder().toStdString(), level, test::GameFont());
    QCOMPARE(session.screen(), screen);
    QCOMPARE(mapOf(session), map);
    QCOMPARE(test::Texts(session.messages()), messages);
}

void TestEngineSession::menuStartsTheFirstMap()
{
    ThreeMaps maps;
    GameSession session(maps.project.folder().toStdString(), 0, test::GameFont());
    // "Новая игра" is chosen at first; the keys move the choice round.
    QCOMPARE(session.selectedButton(), int(MenuButton::NewGame));
    // Two Ups from NewGame land on Exit and two Downs undo them, so Confirm acts on NewGame.
    session.press(ScreenKey::Up);
    session.press(ScreenKey::Up);
    QCOMPARE(session.selectedButton(), int(MenuButton::Exit));
    session.press(ScreenKey::Down);
    session.press(ScreenKey::Down);
    session.press(ScreenKey::Confirm);
    QCOMPARE(session.screen(), Screen::Playing);
    QCOMPARE(mapOf(session), QString("Карта1"));

    // A click on a button, where the menu editor lays it out, works as well.
    session.press(ScreenKey::Back);
    const GridPoint exit = MenuButtonPosition(MenuButton::Exit);
    // The click lands 10 points right of and below the Exit button's position, and clicking Exit
    // from the menu sets wantsToQuit.
    session.click({exit.x + 10, exit.y + 10});
    QVERIFY(session.wantsToQuit());
}

// winsGame is what the Выход object's param 1 is set to: with 0 the zone leads on to the next map,
// with 1 it wins the game; a map test started at level 2 also ends as Won at that zone.
void TestEngineSession::zones_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("winsGame");
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("map");

    QTest::newRow("next map") << 0 << "0" << Screen::Playing << "Карта2";
    QTest::newRow("winning zone") << 0 << "1" << Screen::Won << QString();
    QTest::newRow("last map of a map test") << 2 << "0" << Screen::Won << QString();
}

void TestEngineSession::zones()
{
    QFETCH(int, level);
    QFETCH(QString, winsGame);
    QFETCH(Screen, screen);
    QFETCH(QString, map);

    ThreeMaps maps;
    maps.project.setSetting("Выход", "param", "1", winsGame);
    GameSession session(maps.project.folder().toStdString(), level, test::GameFont());
    // Level 0 opens on the menu, where Confirm on NewGame starts Карта1.
    if (level == 0)
        session.press(ScreenKey::Confirm);
    // Health differs from the starting stock, so the check after the walk shows the stock carried
    // into the next map rather than reset.
    session.level()->world.player.stock.health = 60;
    walkToTheEndOfTheMap(session);
    QCOMPARE(session.screen(), screen);
    QCOMPARE(mapOf(session), map);
    if (screen == Screen::Playing)
        QCOMPARE(session.level()->world.player.stock.health, 60);
}

// After death, the whole game returns to the menu and keeps running, while a map test ends and
// asks to quit.
void TestEngineSession::deathShowsTheLoseScreen_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<Screen>("after");
    QTest::addColumn<bool>("quits");

    QTest::newRow("whole game: back to the menu") << 0 << Screen::Menu << false;
    QTest::newRow("map test: the end") << 1 << Screen::Lost << true;
}

void TestEngineSession::deathShowsTheLoseScreen()
{
    QFETCH(int, level);
    QFETCH(Screen, after);
    QFETCH(bool, quits);

    ThreeMaps maps;
    // Sets Солдат's hel yro to 1000 and puts the enemy at the end of the corridor; the idle player
    // must be dead within 500 ticks.
    maps.project.setSetting("Солдат", "hel", "yro", "1000");
    maps.project.drawMap("Карта1", {"#######", "#P...E#", "#######"}, maps.legend);
    GameSession session(maps.project.folder().toStdString(), level, test::GameFont());
    if (level == 0)
        session.press(ScreenKey::Confirm);
    for (int tick = 0; tick < 500 && session.screen() == Screen::Playing; ++tick)
        session.step(PlayerInput());
    QCOMPARE(session.screen(), Screen::Lost);
    // Dying unloads the level.
    QVERIFY(session.level() == nullptr);
    // The screen stays a moment, whatever key is pressed.
    session.press(ScreenKey::Confirm);
    QCOMPARE(session.screen(), Screen::Lost);
    // After 100 ticks the same Confirm leaves the lose screen, for the menu or for quitting
    // depending on the row.
    RunTicks(session, PlayerInput(), 100);
    session.press(ScreenKey::Confirm);
    QCOMPARE(session.screen(), after);
    QCOMPARE(session.wantsToQuit(), quits);
}

void TestEngineSession::escape()
{
    ThreeMaps maps;
    GameSession game(maps.project.folder().toStdString(), 0, test::GameFont());
    game.press(ScreenKey::Confirm);
    RunTicks(game, Walking(1), 10);
    // Position after walking, to show the game does not move while the menu is up.
    const Point walked = game.level()->world.player.position;
    game.press(ScreenKey::Back);
    QCOMPARE(game.screen(), Screen::Menu);
    // The game waits behind the menu; Esc or "Продолжить" goes back to it.
    RunTicks(game, Walking(1), 10);
    QCOMPARE(game.level()->world.player.position, walked);
    game.press(ScreenKey::Back);
    QCOMPARE(game.screen(), Screen::Playing);
    // Back from play opens the menu again so the Continue click has a menu to act on.
    game.press(ScreenKey::Back);
    game.click(MenuButtonPosition(MenuButton::Continue));
    QCOMPARE(game.screen(), Screen::Playing);
    QVERIFY(!game.wantsToQuit());

    // A map test has no menu behind it: Back quits at once.
    GameSession mapTest(maps.project.folder().toStdString(), 2, test::GameFont());
    mapTest.press(ScreenKey::Back);
    QVERIFY(mapTest.wantsToQuit());
}

void TestEngineSession::loopingSoundsGoOnAfterTheMenu()
{
    ThreeMaps maps;
    // Сирена's param 1 and 2 are set as they stand, and a file of only RIFF bytes is written as
    // its Звук.wav; loopingSounds names the file whatever its content.
    maps.project.setSetting("Сирена", "param", "1", "2");
    maps.project.setSetting("Сирена", "param", "2", "1");
    const QString siren = maps.project.objectFile("Сирена", "Звук.wav");
    WriteFileBytes(siren, "RIFF");
    maps.project.drawMap("Карта1", {"#######", "#PS.Z.#", "#######"}, maps.legend);
    GameSession session(maps.project.folder().toStdString(), 0, test::GameFont());
    session.press(ScreenKey::Confirm);
    // One tick of play is enough for the siren next to the player to be listed.
    RunTicks(session, PlayerInput(), 1);
    QCOMPARE(test::Texts(session.loopingSounds()), QStringList{siren});
    session.press(ScreenKey::Back);
    // Behind the menu the list is empty, and Continue brings the siren back.
    QCOMPARE(test::Texts(session.loopingSounds()), QStringList());
    session.click(MenuButtonPosition(MenuButton::Continue));
    QCOMPARE(test::Texts(session.loopingSounds()), QStringList{siren});
    // The next map has its own sounds.
    walkToTheEndOfTheMap(session);
    QCOMPARE(mapOf(session), QString("Карта2"));
    // Карта2 was drawn by ThreeMaps without the siren, so its list is empty.
    QCOMPARE(test::Texts(session.loopingSounds()), QStringList());
}

void TestEngineSession::figuresBeforeTheNextMap_data()
{
    QTest::addColumn<int>("killed");       // of the two enemies, before the player walks
    QTest::addColumn<bool>("needy");       // whether the player lacks health and rounds, so takes the items
    QTest::addColumn<QList<int>>("figures"); // killed, enemies, taken, items

    QTest::newRow("nothing done") << 0 << false << QList<int>{0, 2, 0, 3};
    QTest::newRow("one enemy killed") << 1 << false << QList<int>{1, 2, 0, 3};
    QTest::newRow("both killed, two items taken") << 2 << true << QList<int>{2, 2, 2, 3};
}

// A zone that leads to the next map first shows what the player did on this one; a key goes on
// after a moment, carrying the player's stock.
void TestEngineSession::figuresBeforeTheNextMap()
{
    QFETCH(int, killed);
    QFETCH(bool, needy);
    QFETCH(QList<int>, figures);

    ThreeMaps maps;
    // The enemies stand behind a wall, the armour out of the way.
    maps.project.drawMap("Карта1", {"#########", "#PHA..Z.#", "#########", "#E.E..C.#", "#########"}, maps.legend);
    GameSession session(maps.project.folder().toStdString(), 0, test::GameFont());
    session.press(ScreenKey::Confirm);
    World &world = session.level()->world;
    // Setting health to 0 by index is what the figures count as killed; killed is 0 to 2, within
    // the two enemies.
    for (int enemy = 0; enemy < killed; ++enemy)
        world.enemies.at(enemy).health = 0;
    // With health at 50 and no rounds for weapon 1 the player takes items walked over; rows with
    // needy false expect none taken.
    if (needy) {
        world.player.stock.health = 50;
        world.player.stock.roundsOf(1) = 0;
    }
    for (int tick = 0; tick < kWalkTicks && session.screen() == Screen::Playing; ++tick)
        session.step(Walking(1));
    QCOMPARE(session.screen(), Screen::Summary);
    const MapSummary &summary = session.summary();
    QCOMPARE((QList<int>{summary.enemiesKilled, summary.enemies, summary.itemsTaken, summary.items}), figures);
    // The walk took some ticks and ended before the bound, so ticks counts the time spent on this
    // map.
    QVERIFY(summary.ticks > 0 && summary.ticks < kWalkTicks);
    // Kept to show Карта2 starts with the stock the player had here.
    const int health = world.player.stock.health;

    // A key held from play does not skip the figures.
    session.press(ScreenKey::Confirm);
    QCOMPARE(session.screen(), Screen::Summary);
    RunTicks(session, PlayerInput(), kTicksPerSecond);
    session.press(ScreenKey::Confirm);
    QCOMPARE(session.screen(), Screen::Playing);
    QCOMPARE(mapOf(session), QString("Карта2"));
    QCOMPARE(session.level()->world.player.stock.health, health);
}

void TestEngineSession::savedGameStartsItsMapAgain()
{
    ThreeMaps maps;
    // First session: play Карта1 with a changed stock, walk into Карта2, change the stock again
    // and save from the menu.
    GameSession first(maps.project.folder().toStdString(), 0, test::GameFont());
    first.press(ScreenKey::Confirm);
    // The player reaches the second map with a stock unlike the one the game starts with
    // (health 100, no armour, weapon 1 alone with 32 rounds) and a card, which no map carries.
    PlayerState &onFirst = first.level()->world.player;
    onFirst.stock.health = 37;
    onFirst.stock.armour = 15;
    // owned is indexed from 0 while weapons are numbered from 1, so weapon 2 is index 1; roundsOf
    // takes the weapon number itself.
    onFirst.stock.owned.at(2 - 1) = true;
    onFirst.stock.roundsOf(1) = 5;
    onFirst.stock.roundsOf(2) = 7;
    onFirst.stock.weapon = 2;
    // The card level is set too, and the loaded game shows 0, so cards are not in the save.
    onFirst.cardLevel = 2;
    walkToTheEndOfTheMap(first);
    QCOMPARE(mapOf(first), QString("Карта2"));
    // What the player carried into the map is saved, not what changed since.
    PlayerState &onSecond = first.level()->world.player;
    // These later changes must not reach the file: it still says zdo=37 and patroni2=7.
    onSecond.stock.health = 10;
    onSecond.stock.roundsOf(2) = 1;
    onSecond.cardLevel = 3;
    first.press(ScreenKey::Back);
    first.click(MenuButtonPosition(MenuButton::Save));
    QCOMPARE(test::Texts(first.messages()), QStringList{"Игра сохранена"});
    // Compared byte for byte, so key order, encoding and CR LF endings all matter.
    QCOMPARE(ReadFileBytes(JoinPath(maps.project.folder(), "Сохранение.ini")), kSavedOnTheSecondMap);

    // A fresh session loads from the menu with no game played.
    GameSession second(maps.project.folder().toStdString(), 0, test::GameFont());
    second.click(MenuButtonPosition(MenuButton::Load));
    QCOMPARE(second.screen(), Screen::Playing);
    QCOMPARE(mapOf(second), QString("Карта2"));
    const PlayerState &loaded = second.level()->world.player;
    QCOMPARE(loaded.stock.health, 37);
    QCOMPARE(loaded.stock.armour, 15);
    QCOMPARE(loaded.stock.weapon, 2);
    // Only weapons 1 and 2 are owned, matching est1 and est2 in the file.
    QCOMPARE(loaded.stock.owned, (std::array<bool, 9>{true, true, false, false, false, false, false, false, false}));
    QCOMPARE(loaded.stock.rounds, (std::array<int, 9>{5, 7, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(loaded.cardLevel, 0);
    // The loaded map plays from the player object again.
    QCOMPARE(loaded.position, Point(48, 48));
}

void TestEngineSession::loadingABadSave_data()
{
    QTest::addColumn<QByteArray>("file");      // null: no file at all
    QTest::addColumn<QString>("message");

    const QString unusable = "Сохранённая игра Сохранение.ini не подходит к этому проекту";
    const QByteArray good = kSavedOnTheSecondMap;
    // Swaps one whole line, CR LF included, for another, leaving the rest of the good save as it
    // is.
    auto with = [&](const char *line, const char *instead) {
        QByteArray file = good;
        return file.replace(QByteArray(line) + "\r\n", QByteArray(instead) + "\r\n");
    };
    // A null array writes no file at all, while the empty but non-null one writes a file of zero
    // bytes, which is unusable rather than missing.
    QTest::newRow("missing") << QByteArray() << "Сохранённой игры нет";
    QTest::newRow("empty") << QByteArray("") << unusable;
    // Cut before zdo= keeps [igra] and the karta line only; the next row keeps zdo= with no value.
    QTest::newRow("cut after the map") << good.left(good.indexOf("zdo=")) << unusable;
    QTest::newRow("cut inside the health") << good.left(good.indexOf("zdo=") + 4) << unusable;
    // A karta value that is a path instead of a listed map name.
    QTest::newRow("a map not in the list") << with("karta=\xca\xe0\xf0\xf2\xe0" "2", "karta=..\\..\\Карта2")
                                           << unusable;
    QTest::newRow("no health") << with("zdo=37", "zdo=0") << unusable;
    QTest::newRow("health not a number") << with("zdo=37", "zdo=много") << unusable;
    QTest::newRow("weapon past the ninth") << with("oruzhie=2", "oruzhie=99") << unusable;
    QTest::newRow("weapon below the first") << with("oruzhie=2", "oruzhie=-1") << unusable;
    // oruzhie=3 is within 1 to 9 but est3=0, so that weapon is not carried.
    QTest::newRow("weapon not carried") << with("oruzhie=2", "oruzhie=3") << unusable;
    // The smallest 32-bit int, far below zero.
    QTest::newRow("armour below zero") << with("bro=15", "bro=-2147483648") << unusable;
    QTest::newRow("rounds below zero") << with("patroni1=5", "patroni1=-1") << unusable;
    // The length 11 is passed so the leading zero byte and the rest are all kept.
    QTest::newRow("not an INI file") << QByteArray("\x00\xff\xfe[\x01zdo=\n\n\n", 11) << unusable;
}

// A save that is missing or unusable is named; the game stays at the menu and the file is kept.
void TestEngineSession::loadingABadSave()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    ThreeMaps maps;
    const QString path = JoinPath(maps.project.folder(), "Сохранение.ini");
    // The save is written only for non-null rows; after Load the file must exist exactly then and
    // still hold the same bytes.
    if (!file.isNull())
        WriteFileBytes(path, file);
    GameSession session(maps.project.folder().toStdString(), 0, test::GameFont());
    session.click(MenuButtonPosition(MenuButton::Load));
    QCOMPARE(session.screen(), Screen::Menu);
    QVERIFY(session.level() == nullptr);
    QCOMPARE(test::Texts(session.messages()), QStringList{message});
    QCOMPARE(QFile::exists(path), !file.isNull());
    if (!file.isNull())
        QCOMPARE(ReadFileBytes(path), file);
    // The menu still starts a new game.
    session.click(MenuButtonPosition(MenuButton::NewGame));
    QCOMPARE(mapOf(session), QString("Карта1"));
}

// Before any game, Continue, Save and Load each fail with their own message, listed in click
// order, and Save creates no file.
void TestEngineSession::savingAndLoadingWithNothingThere()
{
    ThreeMaps maps;
    GameSession session(maps.project.folder().toStdString(), 0, test::GameFont());
    session.click(MenuButtonPosition(MenuButton::Continue));
    session.click(MenuButtonPosition(MenuButton::Save));
    session.click(MenuButtonPosition(MenuButton::Load));
    QCOMPARE(session.screen(), Screen::Menu);
    QCOMPARE(test::Texts(session.messages()), QStringList({"Игра ещё не начата", "Сохранять нечего: игра не начата",
                                              "Сохранённой игры нет"}));
    QVERIFY(!QFile::exists(JoinPath(maps.project.folder(), "Сохранение.ini")));
}

QTEST_MAIN(TestEngineSession)
#include "tst_engine_session.moc"
