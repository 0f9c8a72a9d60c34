// The lamps' light on a level: it goes as far as the lamp's height and stops at walls, so the floor
// behind a wall stays in the even light of the level.
#include "engine/core/session/game_session.h"
#include "support/engine_geometry.h"
#include "support/game_font.h"
#include "support/game_project.h"

#include <QtTest>

using namespace vornik;
using namespace vornik::engine;

namespace {

constexpr double kCell = 32;

// The lamp stands left of a wall two cells high; the template lamp reaches 200 units.
const QStringList kLampBesideAWall = {"##########",
                                      "#P.......#",
                                      "#........#",
                                      "#...L#...#",
                                      "#....#...#",
                                      "##########"};

bool lit(const Shade &shade)
{
    const Shade ambient = LightMap::kAmbientShade;
    return shade.red > ambient.red || shade.green > ambient.green || shade.blue > ambient.blue;
}

} // namespace

class TestEngineLight : public QObject {
    Q_OBJECT

private slots:
    void wallsStopTheLight_data();
    void wallsStopTheLight();
};

void TestEngineLight::wallsStopTheLight_data()
{
    QTest::addColumn<Point>("spot");
    QTest::addColumn<bool>("lit");

    // The lamp's centre is (144, 112); the wall runs from x 160 to 192.
    QTest::newRow("floor beside the lamp") << Point(4 * kCell, 3 * kCell + 16) << true;
    QTest::newRow("floor round the wall's end") << Point(6 * kCell + 8, 1 * kCell + 8) << true;
    QTest::newRow("the wall's face towards the lamp") << Point(5 * kCell, 3 * kCell + 16) << true;
    QTest::newRow("just inside that face") << Point(5 * kCell + 1, 3 * kCell + 16) << true;
    QTest::newRow("the wall's face away from the lamp") << Point(6 * kCell, 3 * kCell + 16) << false;
    QTest::newRow("just inside that face") << Point(6 * kCell - 1, 3 * kCell + 16) << false;
    QTest::newRow("floor behind the wall") << Point(6 * kCell + 16, 3 * kCell + 16) << false;
    QTest::newRow("floor farther behind") << Point(7 * kCell + 16, 4 * kCell + 16) << false;
    QTest::newRow("past the lamp's reach") << Point(1 * kCell, 1 * kCell - 100) << false;
}

void TestEngineLight::wallsStopTheLight()
{
    QFETCH(Point, spot);
    QFETCH(bool, lit);

    test::GameProject project;
    project.drawMap("Карта1", kLampBesideAWall, project.addObjectsOfEveryKind());
    GameSession session(project.folder().toStdString(), 1, test::GameFont());
    const LightMap &light = session.level()->world.light;
    // Blinking or not, the light is the same for a steady lamp.
    QCOMPARE(::lit(light.at(spot, true)), lit);
    QCOMPARE(::lit(light.at(spot, false)), lit);
}

QTEST_MAIN(TestEngineLight)
#include "tst_engine_light.moc"
