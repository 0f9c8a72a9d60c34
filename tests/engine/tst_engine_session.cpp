// The run of a game from its first screen: which maps the test level plays, the menu, zones that
// end a map or the game, dying, Esc, and saving and loading a game.
#include "engine/assets/engine_messages.h"
#include "engine/session/game_session.h"
#include "support/engine_ticks.h"
#include "support/game_project.h"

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

constexpr int kWalkTicks = 300;

// Three maps, each with the player walking into a zone straight ahead.
struct ThreeMaps {
    ThreeMaps()
    {
        legend = project.addObjectsOfEveryKind();
        project.addMap("Карта2");
        project.addMap("Карта3");
        for (const char *map : {"Карта1", "Карта2", "Карта3"})
            project.drawMap(map, {"#######", "#P..Z.#", "#######"}, legend);
    }

    test::GameProject project;
    QHash<QChar, QString> legend;
};

QString mapOf(const GameSession &session)
{
    return session.level() != nullptr ? session.level()->world.mapName : QString();
}

// Walks ahead until the map being played is over.
void walkToTheEndOfTheMap(GameSession &session)
{
    const QString map = mapOf(session);
    for (int tick = 0; tick < kWalkTicks && session.screen() == Screen::Playing && mapOf(session) == map; ++tick)
        session.step(Walking(1));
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
    void savedGameStartsItsMapAgain();
    void savingAndLoadingWithNothingThere();
};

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
                                        << QStringList{messages::levelNotInList(4, 3)};
}

void TestEngineSession::testLevel()
{
    QFETCH(int, level);
    QFETCH(Screen, screen);
    QFETCH(QString, map);
    QFETCH(QStringList, messages);

    ThreeMaps maps;
    const GameSession session(maps.project.folder(), level);
    QCOMPARE(session.screen(), screen);
    QCOMPARE(mapOf(session), map);
    QCOMPARE(session.messages(), messages);
}

void TestEngineSession::menuStartsTheFirstMap()
{
    ThreeMaps maps;
    GameSession session(maps.project.folder(), 0);
    // "Новая игра" is chosen at first; the keys move the choice round.
    QCOMPARE(session.selectedButton(), int(MenuButton::NewGame));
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
    session.click(MenuButtonPosition(MenuButton::Exit) + QPoint(10, 10));
    QVERIFY(session.wantsToQuit());
}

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
    GameSession session(maps.project.folder(), level);
    if (level == 0)
        session.press(ScreenKey::Confirm);
    session.level()->world.player.stock.health = 60;
    walkToTheEndOfTheMap(session);
    QCOMPARE(session.screen(), screen);
    QCOMPARE(mapOf(session), map);
    if (screen == Screen::Playing)
        QCOMPARE(session.level()->world.player.stock.health, 60);
}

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
    maps.project.setSetting("Солдат", "hel", "yro", "1000");
    maps.project.drawMap("Карта1", {"#######", "#P...E#", "#######"}, maps.legend);
    GameSession session(maps.project.folder(), level);
    if (level == 0)
        session.press(ScreenKey::Confirm);
    for (int tick = 0; tick < 500 && session.screen() == Screen::Playing; ++tick)
        session.step(PlayerInput());
    QCOMPARE(session.screen(), Screen::Lost);
    QVERIFY(session.level() == nullptr);
    // The screen stays a moment, whatever key is pressed.
    session.press(ScreenKey::Confirm);
    QCOMPARE(session.screen(), Screen::Lost);
    RunTicks(session, PlayerInput(), 100);
    session.press(ScreenKey::Confirm);
    QCOMPARE(session.screen(), after);
    QCOMPARE(session.wantsToQuit(), quits);
}

void TestEngineSession::escape()
{
    ThreeMaps maps;
    GameSession game(maps.project.folder(), 0);
    game.press(ScreenKey::Confirm);
    RunTicks(game, Walking(1), 10);
    const QPointF walked = game.level()->world.player.position;
    game.press(ScreenKey::Back);
    QCOMPARE(game.screen(), Screen::Menu);
    // The game waits behind the menu; Esc or "Продолжить" goes back to it.
    RunTicks(game, Walking(1), 10);
    QCOMPARE(game.level()->world.player.position, walked);
    game.press(ScreenKey::Back);
    QCOMPARE(game.screen(), Screen::Playing);
    game.press(ScreenKey::Back);
    game.click(MenuButtonPosition(MenuButton::Continue));
    QCOMPARE(game.screen(), Screen::Playing);
    QVERIFY(!game.wantsToQuit());

    GameSession mapTest(maps.project.folder(), 2);
    mapTest.press(ScreenKey::Back);
    QVERIFY(mapTest.wantsToQuit());
}

void TestEngineSession::loopingSoundsGoOnAfterTheMenu()
{
    ThreeMaps maps;
    maps.project.setSetting("Сирена", "param", "1", "2");
    maps.project.setSetting("Сирена", "param", "2", "1");
    const QString siren = maps.project.objectFile("Сирена", "Звук.wav");
    WriteFileBytes(siren, "RIFF");
    maps.project.drawMap("Карта1", {"#######", "#PS.Z.#", "#######"}, maps.legend);
    GameSession session(maps.project.folder(), 0);
    session.press(ScreenKey::Confirm);
    RunTicks(session, PlayerInput(), 1);
    QCOMPARE(session.loopingSounds(), QStringList{siren});
    session.press(ScreenKey::Back);
    QCOMPARE(session.loopingSounds(), QStringList());
    session.click(MenuButtonPosition(MenuButton::Continue));
    QCOMPARE(session.loopingSounds(), QStringList{siren});
    // The next map has its own sounds.
    walkToTheEndOfTheMap(session);
    QCOMPARE(mapOf(session), QString("Карта2"));
    QCOMPARE(session.loopingSounds(), QStringList());
}

void TestEngineSession::savedGameStartsItsMapAgain()
{
    ThreeMaps maps;
    GameSession first(maps.project.folder(), 0);
    first.press(ScreenKey::Confirm);
    walkToTheEndOfTheMap(first);
    QCOMPARE(mapOf(first), QString("Карта2"));
    PlayerStock &stock = first.level()->world.player.stock;
    // What the player carried into the map is saved, not what changed since.
    stock.health = 10;
    first.press(ScreenKey::Back);
    first.click(MenuButtonPosition(MenuButton::Save));
    QCOMPARE(first.messages(), QStringList{messages::gameSaved()});
    QVERIFY(QFile::exists(JoinPath(maps.project.folder(), names::kSavedGame)));

    GameSession second(maps.project.folder(), 0);
    second.click(MenuButtonPosition(MenuButton::Load));
    QCOMPARE(second.screen(), Screen::Playing);
    QCOMPARE(mapOf(second), QString("Карта2"));
    const PlayerStock &loaded = second.level()->world.player.stock;
    QCOMPARE(loaded.health, 100);
    QCOMPARE(loaded.weapon, 1);
    QCOMPARE(loaded.roundsOf(1), 32);
}

void TestEngineSession::savingAndLoadingWithNothingThere()
{
    ThreeMaps maps;
    GameSession session(maps.project.folder(), 0);
    session.click(MenuButtonPosition(MenuButton::Continue));
    session.click(MenuButtonPosition(MenuButton::Save));
    session.click(MenuButtonPosition(MenuButton::Load));
    QCOMPARE(session.screen(), Screen::Menu);
    QCOMPARE(session.messages(), QStringList({messages::nothingToContinue(), messages::nothingToSave(),
                                              messages::noSavedGame()}));
    QVERIFY(!QFile::exists(JoinPath(maps.project.folder(), names::kSavedGame)));
}

QTEST_MAIN(TestEngineSession)
#include "tst_engine_session.moc"
