// Numbers no one would type, from crafted map files, saved games and settings anyone can edit: the
// game plays on with them and never computes past the ends of an int. Run also in a build with the
// undefined-behaviour sanitizer, which stops at the first overflow.
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "engine/core/simulation/enemies.h"
#include "engine/core/simulation/player_actions.h"
#include "engine/core/simulation/tick_events.h"
#include "engine/core/assets/object_definition.h"
#include "engine/core/assets/player_setup.h"
#include "support/engine_frames.h"
#include "support/engine_geometry.h"
#include "support/engine_ticks.h"
#include "support/game_project.h"

#include "core/project/paths.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"

#include <QtTest>

#include <limits>

using namespace vornik;
using namespace vornik::engine;
using Screen = GameSession::Screen;

namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
// No lamp: the light map's cells grow with the world, and a world twice the range of an int would
// light the room by other cells than a small one.
const QStringList kRoom = {"#######", "#P..H.#", "#.....#", "#######"};

// The frame of the first map after the player walked and turned a while.
QImage PlayedFrame(const QString &projectFolder)
{
    GameSession session(projectFolder, 1);
    PlayerInput input = test::Walking(1);
    input.turn = 1;
    test::RunTicks(session, input, 40);
    QImage frame(kScreenSize, QImage::Format_RGB32);
    test::Render(session, frame);
    return frame;
}

// Appends an object line to the map file, counted in its third line.
void AddObjectLine(const QString &mapPath, const QString &tag, QPoint position)
{
    QByteArrayList lines = ReadFileBytes(mapPath).split('\n');
    lines[2] = QByteArray::number(lines[2].trimmed().toInt() + 1) + '\r';
    lines.last() = EncodeCp1251(tag) + ' ' + QByteArray::number(position.x()) + ' ' + QByteArray::number(position.y())
                   + "\r\n";
    WriteFileBytes(mapPath, lines.join('\n'));
}

} // namespace

class TestEngineAbsurdNumbers : public QObject {
    Q_OBJECT

private slots:
    void mapCoordinates_data();
    void mapCoordinates();
    void hurtPlayer_data();
    void hurtPlayer();
    void hurtEnemy_data();
    void hurtEnemy();
};

void TestEngineAbsurdNumbers::mapCoordinates_data()
{
    QTest::addColumn<QPoint>("origin");       // of the room; a whole number of floor tiles
    QTest::addColumn<QPoint>("lonelyWall");   // a wall far from the room, or none at (0, 0)

    QTest::newRow("near the largest int") << QPoint(kMost - 1023, kMost - 1023) << QPoint();
    QTest::newRow("near the smallest int") << QPoint(kLeast, kLeast) << QPoint();
    QTest::newRow("largest x, smallest y") << QPoint(kMost - 1023, kLeast) << QPoint();
    QTest::newRow("a wall at the far end") << QPoint() << QPoint(kMost, kMost);
    QTest::newRow("room and wall at the two ends") << QPoint(kLeast, kLeast) << QPoint(kMost, kMost);
}

// The room plays and looks the same wherever the map puts it.
void TestEngineAbsurdNumbers::mapCoordinates()
{
    QFETCH(QPoint, origin);
    QFETCH(QPoint, lonelyWall);

    test::GameProject project;
    QHash<QChar, QString> legend = project.addObjectsOfEveryKind();
    project.drawMap("Карта1", kRoom, legend);
    const QImage expected = PlayedFrame(project.folder());

    project.drawMap("Карта1", kRoom, legend, origin);
    if (!lonelyWall.isNull())
        AddObjectLine(MapFilePath(project.folder(), "Карта1"), legend.value('#'), lonelyWall);
    GameSession session(project.folder(), 1);
    QCOMPARE(session.messages(), QStringList());
    QCOMPARE(session.screen(), Screen::Playing);
    QCOMPARE(session.level()->world.player.position, Point(origin.x() + 48, origin.y() + 48));
    const QImage played = PlayedFrame(project.folder());
    int differing = 0;
    for (int y = 0; y < played.height(); ++y)
        for (int x = 0; x < played.width(); ++x)
            differing += played.pixel(x, y) != expected.pixel(x, y);
    // Far from zero a double keeps fewer digits after the point: an edge may fall one pixel over.
    QVERIFY2(differing < played.width() * played.height() / 100, qPrintable(QString::number(differing)));
}

void TestEngineAbsurdNumbers::hurtPlayer_data()
{
    QTest::addColumn<int>("health");
    QTest::addColumn<int>("armour");
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("healthAfter");
    QTest::addColumn<int>("armourAfter");

    QTest::newRow("usual") << 100 << 10 << 30 << 80 << 0;
    QTest::newRow("smallest armour absorbs nothing") << 100 << kLeast << 10 << 90 << kLeast;
    QTest::newRow("armour below zero absorbs nothing") << 100 << -5 << 10 << 90 << -5;
    QTest::newRow("largest of each") << kMost << kMost << kMost << kMost / 2 << kMost - kMost / 2;
    QTest::newRow("largest damage") << 1 << 5 << kMost << 0 << 0;
    QTest::newRow("health below zero") << -5 << 0 << kMost << 0 << 0;
    QTest::newRow("smallest health") << kLeast << kLeast << kMost << 0 << kLeast;
}

void TestEngineAbsurdNumbers::hurtPlayer()
{
    QFETCH(int, health);
    QFETCH(int, armour);
    QFETCH(int, damage);
    QFETCH(int, healthAfter);
    QFETCH(int, armourAfter);

    const PlayerSetup setup;
    World world;
    world.setup = &setup;
    world.player.stock.health = health;
    world.player.stock.armour = armour;
    TickEvents events;
    HurtPlayer(world, damage, events);
    QCOMPARE(world.player.stock.health, healthAfter);
    QCOMPARE(world.player.stock.armour, armourAfter);
    QCOMPARE(world.player.dead, healthAfter == 0);
}

void TestEngineAbsurdNumbers::hurtEnemy_data()
{
    QTest::addColumn<int>("health");
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("healthAfter");

    QTest::newRow("usual") << 50 << 20 << 30;
    QTest::newRow("largest damage") << 1 << kMost << 1 - kMost;
    QTest::newRow("largest damage on the least health") << kLeast + 1 << kMost << kLeast;
    QTest::newRow("smallest damage heals up to the largest") << 5 << kLeast << kMost;
}

void TestEngineAbsurdNumbers::hurtEnemy()
{
    QFETCH(int, health);
    QFETCH(int, damage);
    QFETCH(int, healthAfter);

    ObjectDefinition soldier;
    World world;
    world.enemies.push_back({.centre = {}, .object = &soldier, .health = health});
    HurtEnemy(world, world.enemies.front(), damage);
    QCOMPARE(world.enemies.front().health, healthAfter);
    QVERIFY(world.enemies.front().alerted);
}

QTEST_MAIN(TestEngineAbsurdNumbers)
#include "tst_engine_absurd_numbers.moc"
