// The lamps' light on a level: it goes as far as the lamp's height and stops at walls, so the floor
// behind a wall stays in the even light of the level; a texel lit takes each channel times its
// light over 256, at most 255.
#include "engine/core/render/shading.h"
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
    void texelsTakeTheirLight_data();
    void texelsTakeTheirLight();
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

void TestEngineLight::texelsTakeTheirLight_data()
{
    QTest::addColumn<int>("factor");   // the light of one channel; the others get their own

    QTest::newRow("dark") << 0;
    QTest::newRow("the darkest fog") << 50;
    QTest::newRow("the level's even light") << 200;
    QTest::newRow("as it is") << 256;
    QTest::newRow("a lamp") << 333;
    QTest::newRow("the brightest") << 512;
}

// Every level of every channel, lit two texels at a time as the view lights them, comes out as the
// rule says, each channel by its own light and the two texels apart.
void TestEngineLight::texelsTakeTheirLight()
{
    QFETCH(int, factor);

    const Shade shade{factor, 512 - factor, (factor * 7) % 513};
    const TexelShade lit(shade);
    const auto expected = [&](pictures::Pixel texel) {
        return pictures::Rgb(std::min(255, (pictures::RedOf(texel) * shade.red) >> 8),
                             std::min(255, (pictures::GreenOf(texel) * shade.green) >> 8),
                             std::min(255, (pictures::BlueOf(texel) * shade.blue) >> 8));
    };
    for (int level = 0; level < 256; ++level) {
        const pictures::Pixel first = pictures::Rgb(level, 255 - level, level / 2, level);
        const pictures::Pixel second = pictures::Rgb(255 - level, level, 255 - level / 3, 0);
        const __m128i both = lit.pair(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(first)), _mm_cvtsi32_si128(int(second))));
        QCOMPARE(pictures::Pixel(_mm_cvtsi128_si32(both)), expected(first));
        QCOMPARE(pictures::Pixel(_mm_cvtsi128_si32(_mm_srli_si128(both, 4))), expected(second));
        QCOMPARE(lit(first), expected(first));
    }
}

QTEST_MAIN(TestEngineLight)
#include "tst_engine_light.moc"
