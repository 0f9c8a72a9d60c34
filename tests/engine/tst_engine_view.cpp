// What the player sees: the textures of walls, doors and items where they stand, lamps, and the
// menu laid out as the menu editor lays it out.
#include "engine/core/assets/player_setup.h"
#include "engine/core/assets/problem_log.h"
#include "engine/core/render/screen_text.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "engine/core/session/message_board.h"
#include "engine/core/simulation/player_actions.h"
#include "engine/core/simulation/tick_events.h"
#include "support/engine_frames.h"
#include "support/engine_geometry.h"
#include "support/engine_ticks.h"
#include "support/game_font.h"
#include "support/game_project.h"
#include "support/picture_files.h"

#include "core/catalogue/kinds.h"
#include "core/objects/picture_file.h"
#include "core/project/names.h"
#include "core/project/paths.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <string>
#include <vector>

using namespace vornik;
using namespace vornik::engine;

// Lets ScreenIcon serve as a QtTest data column, as in counterColoursFromThePlayerSettings_data;
// without it addColumn and QFETCH cannot take the type.
Q_DECLARE_METATYPE(vornik::engine::ScreenIcon)

namespace {

// Level with the eye, just right of the crosshair.
const QPoint kMiddle(kScreenWidth / 2 + 24, kScreenHeight / 2);

// A project whose walls 'G' are green, door 'D' blue and health pack 'H' red, all solid.
struct Coloured {
    // Starts from a project holding objects of every kind, adds one more wall object under 'G',
    // then overwrites three textures with solid colours so the tests can tell the objects apart by
    // hue alone.
    Coloured()
    {
        legend = project.addObjectsOfEveryKind();
        // The legend maps each map character to an object name; drawMap in frameOf reads it to
        // place 'G'.
        legend['G'] = project.addObject(kinds::kWall, "Зелёная");
        paint("Зелёная", Qt::green);
        paint("Дверь", Qt::blue);
        paint("Аптечка", Qt::red);
    }

    // Writes a 64 by 64 texture of one colour as PNG into the object's texture file. A later call
    // replaces an earlier one, so tests repaint objects (black, white) after construction but
    // before frameOf builds its session.
    void paint(const QString &object, Qt::GlobalColor colour) const
    {
        QImage texture(64, 64, QImage::Format_RGB32);
        texture.fill(colour);
        WritePicture(texture, project.objectFile(object, names::kObjectTexture), "PNG");
    }

    // The frame after one tick of the input and then a number of ticks of none.
    QImage frameOf(const QStringList &rows, const PlayerInput &input = {}, int ticksAfter = 0)
    {
        // The map is redrawn on each call, so one Coloured can render several maps or the same map
        // at several moments, each in a fresh session.
        project.drawMap("Карта1", rows, legend);
        GameSession session(project.folder().toStdString(), 1, test::GameFont());
        // The input acts for this one tick only; the following ticks get empty input. For example,
        // use on the first tick then kDoorSlideTicks idle ticks lets a door open fully without the
        // player pressing again.
        session.step(input);
        test::RunTicks(session, PlayerInput(), ticksAfter);
        // Render writes over the whole image; everyPixelIsPainted checks that no pixel is left as
        // it was.
        QImage frame(test::kScreenSize, QImage::Format_RGB32);
        test::Render(session, frame);
        return frame;
    }

    test::GameProject project;
    // Map characters to object names, as filled by the constructor; the tests pass it to drawMap.
    QHash<QChar, QString> legend;
};

// Whether the colour is mostly the one channel.
bool mostly(QColor colour, int red, int green, int blue)
{
    // The three flags pick channels: mine adds the chosen ones, others the rest. Flags must be 0
    // or 1, or (1 - flag) weights a channel the wrong way. For green (0, 1, 0) a pure green (0,
    // 255, 0) gives mine 255 and others 0, so true; white (255, 255, 255) gives 255 against 510,
    // so false.
    const int mine = red * colour.red() + green * colour.green() + blue * colour.blue();
    const int others = (1 - red) * colour.red() + (1 - green) * colour.green() + (1 - blue) * colour.blue();
    // The 60 floor keeps dark pixels out even when one channel leads, e.g. (0, 50, 0) is not
    // mostly green; the factor 3 rejects mixed colours.
    return mine > 60 && mine > 3 * others;
}

// Scans every row of one column and stops at the first pixel that is mostly the chosen channels,
// so a wall or item counts wherever it falls vertically.
bool columnHas(const QImage &frame, int column, int red, int green, int blue)
{
    for (int row = 0; row < frame.height(); ++row)
        if (mostly(frame.pixelColor(column, row), red, green, blue))
            return true;
    return false;
}

// Fills the pictures::Picture frames and also marks "nothing drawn" in written.
constexpr pictures::Pixel kBlack = pictures::Rgb(0, 0, 0);

// Whether anything is drawn in the area of the black frame.
bool written(const pictures::Picture &frame, const QRect &area)
{
    // The area is cut to the picture, so a rectangle reaching past it, like the one below the last
    // line in messageWrapsBetweenWords, is checked only where it overlaps; bottom() and right()
    // are inclusive as QRect's are. An area wholly outside gives false.
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), frame.height - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), frame.width - 1); ++x)
            if (frame.at(x, y) != kBlack)
                return true;
    return false;
}

} // namespace

// Each slot is a QtTest case; a slot ending in _data supplies rows, and QtTest runs the case of
// the same name once per row.
class TestEngineView : public QObject {
    Q_OBJECT

private slots:
    void wallInFrontFillsTheMiddle();
    void everyPixelIsPainted_data();
    void everyPixelIsPainted();
    void damagePictureFadesAfterAHit_data();
    void damagePictureFadesAfterAHit();
    void numbersKeepClearOfTheWeapon_data();
    void numbersKeepClearOfTheWeapon();
    void missingTextureShowsTheChecker();
    void openDoorShowsWhatIsBehind();
    void hintWhileAShutDoorIsWithinReach_data();
    void hintWhileAShutDoorIsWithinReach();
    void itemsStandBeforeWallsNotBehind();
    void lampTintsTheWall();
    void blinkingLampGoesOnAndOff_data();
    void blinkingLampGoesOnAndOff();
    void counterColoursFromThePlayerSettings_data();
    void counterColoursFromThePlayerSettings();
    void enemyShowsTheTextureItsFlagNames_data();
    void enemyShowsTheTextureItsFlagNames();
    void menuAsTheMenuEditorLaysItOut();
    void menuShowsTheKeys();
    void longMessageWrapsOnTheScreen();
    void messageWrapsBetweenWords();
};

void TestEngineView::wallInFrontFillsTheMiddle()
{
    Coloured coloured;
    const QImage frame = coloured.frameOf({"########",
                                           "#P....G#",
                                           "########"});
    // kMiddle sits just right of the crosshair so the crosshair's own pixels are not what is
    // probed.
    QVERIFY2(mostly(frame.pixelColor(kMiddle), 0, 1, 0), qPrintable(frame.pixelColor(kMiddle).name()));
    // Four steps away the wall is a band across the middle: the floor and ceiling frame it.
    QVERIFY(!mostly(frame.pixelColor(kMiddle.x(), 20), 0, 1, 0));
    QVERIFY(!mostly(frame.pixelColor(kMiddle.x(), kScreenHeight - 60), 0, 1, 0));
}

void TestEngineView::everyPixelIsPainted_data()
{
    QTest::addColumn<int>("turnTicks");

    // Headings that put walls at many distances, so their edges fall at many fractions of a row.
    for (const int ticks : {0, 3, 7, 12, 20, 33, 50})
        QTest::newRow(qPrintable(QStringLiteral("turned %1 ticks").arg(ticks))) << ticks;
}

// Every pixel of the frame must be written by the renderer, whatever the heading, so no seam or
// gap between drawn parts shows the image's old content.
void TestEngineView::everyPixelIsPainted()
{
    QFETCH(int, turnTicks);

    // A colour no texture, shade or fog of this project gives.
    const QRgb unpainted = qRgb(1, 254, 3);
    Coloured coloured;
    coloured.project.drawMap("Карта1", {"##########",
                                        "#........#",
                                        "#..G.....#",
                                        "#....P...#",
                                        "#......G.#",
                                        "##########"},
                             coloured.legend);
    GameSession session(coloured.project.folder().toStdString(), 1, test::GameFont());
    PlayerInput turning;
    turning.turn = 1;
    // turn = 1 for turnTicks ticks gives the heading; the following empty step makes sure at least
    // one tick is played even when turnTicks is 0.
    for (int tick = 0; tick < turnTicks; ++tick)
        session.step(turning);
    session.step({});
    QImage frame(test::kScreenSize, QImage::Format_RGB32);
    // Any pixel the renderer leaves alone keeps this colour and is reported below with its
    // coordinates.
    frame.fill(unpainted);
    test::Render(session, frame);
    for (int row = 0; row < frame.height(); ++row)
        for (int column = 0; column < frame.width(); ++column)
            if (frame.pixel(column, row) == unpainted)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) was not painted").arg(column).arg(row)));
}

void TestEngineView::damagePictureFadesAfterAHit_data()
{
    QTest::addColumn<int>("ticksAfter");
    QTest::addColumn<bool>("shown");

    // The rows bracket 30 ticks: the picture is still there after 0 and 15 ticks and gone after 30
    // and 500.
    QTest::newRow("at once") << 0 << true;
    QTest::newRow("half faded") << 15 << true;
    QTest::newRow("gone after its ticks") << 30 << false;
    QTest::newRow("long after") << 500 << false;
}

void TestEngineView::damagePictureFadesAfterAHit()
{
    QFETCH(int, ticksAfter);
    QFETCH(bool, shown);

    Coloured coloured;
    coloured.project.drawMap("Карта1", {"########", "#P....G#", "########"}, coloured.legend);
    GameSession session(coloured.project.folder().toStdString(), 1, test::GameFont());
    // The frame after one quiet tick is the baseline the hurt frame is compared against.
    session.step({});
    QImage unhurt(test::kScreenSize, QImage::Format_RGB32);
    test::Render(session, unhurt);
    TickEvents events;
    // Damage 1 is dealt straight to the world; the events it records go into a local TickEvents
    // that nothing reads afterwards.
    HurtPlayer(session.level()->world, 1, events);
    test::RunTicks(session, PlayerInput(), ticksAfter);
    QImage frame(test::kScreenSize, QImage::Format_RGB32);
    test::Render(session, frame);
    // The picture is red towards the edges; the numbers below change with the hit.
    const QRect top(0, 0, kScreenWidth, kScreenHeight / 3);
    // QImage comparison is pixel by pixel, so any change in the top third means the damage picture
    // is still drawn.
    QCOMPARE(frame.copy(top) != unhurt.copy(top), shown);
}

void TestEngineView::numbersKeepClearOfTheWeapon_data()
{
    // A null rectangle leaves the template's pistol picture in place.
    QTest::addColumn<QRect>("weapon");   // an opaque weapon picture there; none: the template's pistol

    QTest::newRow("template pistol") << QRect();
    QTest::newRow("across the bottom") << QRect(0, 400, 640, 80);
    QTest::newRow("bottom left corner") << QRect(0, 280, 320, 200);
    QTest::newRow("bottom right corner") << QRect(320, 280, 320, 200);
    QTest::newRow("narrow, right of the middle") << QRect(300, 430, 120, 50);
}

// Nothing of the numbers or their icons is drawn over the weapon in hand.
void TestEngineView::numbersKeepClearOfTheWeapon()
{
    QFETCH(QRect, weapon);

    Coloured coloured;
    // The picture of weapon 1, frame 1 of "Игрок", as the engine reads it; the test writes to it
    // or reads the template's copy.
    const QString file = coloured.project.objectFile("Игрок", names::weaponPicture(1, 1));
    if (!weapon.isNull()) {
        // A screen-sized transparent picture with one opaque rectangle, so exactly that rectangle
        // counts as the weapon.
        QImage picture(test::kScreenSize, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter(&picture).fillRect(weapon, QColor(10, 200, 120));
        WritePicture(picture, file, "PNG");
    }
    // Reads back whichever picture is in use and converts it so qAlpha sees the alpha channel
    // alike for written and template pictures.
    const QImage picture = ReadPicture(file).convertToFormat(QImage::Format_ARGB32);
    // Picture and frame coordinates must match one for one for the pixel check below.
    QCOMPARE(picture.size(), test::kScreenSize);
    const QImage frame = coloured.frameOf({"########", "#P....G#", "########"});
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Only fully opaque pixels are checked; partly transparent ones are blended with the
            // scene and would differ anyway.
            if (qAlpha(picture.pixel(x, y)) < 255)
                continue;
            ++opaque;
            // Each opaque weapon pixel must reach the frame unchanged; a number or icon drawn on
            // top would change it.
            if (frame.pixel(x, y) != picture.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("the weapon's pixel (%1, %2) is drawn over").arg(x).arg(y)));
        }
    // Makes sure the check above ran on at least one pixel.
    QVERIFY(opaque > 0);
}

void TestEngineView::missingTextureShowsTheChecker()
{
    Coloured coloured;
    // With the green wall's texture gone, its column must show pixels mostly red and blue and none
    // mostly green.
    QVERIFY(QFile::remove(coloured.project.objectFile("Зелёная", names::kObjectTexture)));
    const QImage frame = coloured.frameOf({"########",
                                           "#P....G#",
                                           "########"});
    QVERIFY(columnHas(frame, kMiddle.x(), 1, 0, 1));
    QVERIFY(!columnHas(frame, kMiddle.x(), 0, 1, 0));
}

void TestEngineView::openDoorShowsWhatIsBehind()
{
    Coloured coloured;
    const QStringList rows = {"########",
                              "#PD...G#",
                              "########"};
    // Shut, the door at two steps fills the middle with its blue.
    QVERIFY(mostly(coloured.frameOf(rows).pixelColor(kMiddle), 0, 0, 1));
    PlayerInput opening;
    opening.use = true;
    // Use on the first tick, then kDoorSlideTicks idle ticks: the door has slid away and the green
    // wall behind it shows.
    QVERIFY(mostly(coloured.frameOf(rows, opening, kDoorSlideTicks).pixelColor(kMiddle), 0, 1, 0));
    // Half open, the door has slid up the map, to the view's left: the right half sees past it.
    const QImage half = coloured.frameOf(rows, opening, kDoorSlideTicks / 2);
    const int row = kMiddle.y();
    // The left eighth still sees the door, the middle and right do not.
    QVERIFY(mostly(half.pixelColor(kScreenWidth / 8, row), 0, 0, 1));
    QVERIFY(mostly(half.pixelColor(kMiddle), 0, 1, 0));
    QVERIFY(!mostly(half.pixelColor(kScreenWidth * 7 / 8, row), 0, 0, 1));
}

void TestEngineView::hintWhileAShutDoorIsWithinReach_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("use");
    QTest::addColumn<bool>("hint");

    QTest::newRow("door ahead") << QStringList{"#######", "#PD...#", "#######"} << false << true;
    QTest::newRow("door out of reach") << QStringList{"#######", "#P..D.#", "#######"} << false << false;
    QTest::newRow("wall ahead") << QStringList{"#######", "#PG...#", "#######"} << false << false;
    // Use is pressed on the first tick, so the door is already opening when the frame is drawn and
    // no hint is expected.
    QTest::newRow("door opening") << QStringList{"#######", "#PD...#", "#######"} << true << false;
}

void TestEngineView::hintWhileAShutDoorIsWithinReach()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, use);
    QFETCH(bool, hint);

    Coloured coloured;
    // A plain black door and wall, so the hint is the only light thing below the crosshair.
    coloured.paint("Дверь", Qt::black);
    coloured.paint("Зелёная", Qt::black);
    PlayerInput input;
    input.use = use;
    const QImage frame = coloured.frameOf(rows, input);
    // A band 30 pixels below the screen's centre, 24 rows high, across the middle half of the
    // width.
    const QRect below(kScreenWidth / 4, kScreenHeight / 2 + 30, kScreenWidth / 2, 24);
    bool light = false;
    for (int y = below.top(); y <= below.bottom(); ++y)
        for (int x = below.left(); x <= below.right(); ++x)
            light = light || qGray(frame.pixel(x, y)) > 200;
    QCOMPARE(light, hint);
}

void TestEngineView::itemsStandBeforeWallsNotBehind()
{
    Coloured coloured;
    const QImage before = coloured.frameOf({"########",
                                            "#P..H.G#",
                                            "########"});
    // The red item between the player and the wall shows in the middle column.
    QVERIFY(columnHas(before, kMiddle.x(), 1, 0, 0));
    // Lying on the floor, the item shows below the middle.
    QVERIFY(!mostly(before.pixelColor(kMiddle), 1, 0, 0));
    const QImage behind = coloured.frameOf({"#######",
                                            "#P...G.H",
                                            "#######"});
    // Placed beyond the wall, the item must be hidden by it: no red in that column.
    QVERIFY(!columnHas(behind, kMiddle.x(), 1, 0, 0));
}

void TestEngineView::lampTintsTheWall()
{
    Coloured coloured;
    // A white wall makes the lamp's tint measurable in each channel.
    coloured.paint("Зелёная", Qt::white);
    // With this setting the test expects the lamp to raise the red of the lit wall by more than 50
    // and leave blue as it is.
    coloured.project.setSetting("Лампа", "hel", "col", "1");
    const QColor plain = coloured.frameOf({"########",
                                           "#P....G#",
                                           "########"})
                             .pixelColor(kMiddle);
    // Same map but with the lamp 'L' just before the wall, so only the lamp differs.
    const QColor lit = coloured.frameOf({"########",
                                         "#P...LG#",
                                         "########"})
                           .pixelColor(kMiddle);
    QVERIFY2(lit.red() > plain.red() + 50, qPrintable(lit.name() + " " + plain.name()));
    QCOMPARE(lit.blue(), plain.blue());
}

void TestEngineView::blinkingLampGoesOnAndOff_data()
{
    QTest::addColumn<QString>("blinks");
    // The samples straddle 50-tick boundaries: a blinking lamp is lit at 1 and 49, dark at 51 and
    // 99, lit again at 101.
    QTest::addColumn<QList<bool>>("lit");   // after 1, 49, 51, 99 and 101 ticks

    QTest::newRow("blinking: half a second on, half off") << "1" << QList<bool>{true, true, false, false, true};
    QTest::newRow("steady") << "0" << QList<bool>{true, true, true, true, true};
}

void TestEngineView::blinkingLampGoesOnAndOff()
{
    QFETCH(QString, blinks);
    QFETCH(QList<bool>, lit);

    Coloured coloured;
    coloured.paint("Зелёная", Qt::white);
    coloured.project.setSetting("Лампа", "hel", "col", "1");
    coloured.project.setSetting("Лампа", "hel", "ch", blinks);
    const QColor plain = coloured.frameOf({"########",
                                           "#P....G#",
                                           "########"})
                             .pixelColor(kMiddle);
    coloured.project.drawMap("Карта1", {"########", "#P...LG#", "########"}, coloured.legend);
    GameSession session(coloured.project.folder().toStdString(), 1, test::GameFont());
    QImage frame(test::kScreenSize, QImage::Format_RGB32);
    QList<bool> seen;
    int played = 0;
    for (int ticks : {1, 49, 51, 99, 101}) {
        // Only the difference is played, e.g. 49 - 1 = 48 ticks, so one session reaches each total
        // in turn.
        test::RunTicks(session, PlayerInput(), ticks - played);
        played = ticks;
        test::Render(session, frame);
        // Same test as lampTintsTheWall: lit means red above the unlit frame's red by more than
        // 50.
        seen << (frame.pixelColor(kMiddle).red() > plain.red() + 50);
    }
    QCOMPARE(seen, lit);
}

void TestEngineView::counterColoursFromThePlayerSettings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<ScreenIcon>("icon");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("health red") << "color1" << "1" << ScreenIcon::Health << QColor(255, 0, 0);
    QTest::newRow("rounds magenta") << "color2" << "2" << ScreenIcon::Ammo << QColor(255, 0, 255);
    QTest::newRow("card green") << "color3" << "3" << ScreenIcon::Card << QColor(0, 128, 0);
    QTest::newRow("crosshair blue") << "color4" << "4" << ScreenIcon::Crosshair << QColor(0, 0, 255);
    QTest::newRow("armour black") << "color5" << "5" << ScreenIcon::Armour << QColor(0, 0, 0);
    // A value of 6 and a value that is no number both fall back to white.
    QTest::newRow("past the list: white") << "color1" << "6" << ScreenIcon::Health << QColor(255, 255, 255);
    QTest::newRow("not a number: white") << "color2" << "синий" << ScreenIcon::Ammo << QColor(255, 255, 255);
}

// Each counter's number takes the colour its key "colorN" of the section "font" names, N counting
// the icons from 1 in the order health, rounds, card, crosshair, armour.
void TestEngineView::counterColoursFromThePlayerSettings()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(ScreenIcon, icon);
    QFETCH(QColor, colour);

    test::GameProject project;
    project.addObjectsOfEveryKind();
    // Every colorN starts at "0", which the check below expects to give white; only the row's key
    // is then overwritten.
    for (int number = 1; number <= 5; ++number)
        project.setSetting("Игрок", "font", "color" + QString::number(number), "0");
    project.setSetting("Игрок", "font", key, value);
    // Problems found while loading are collected but not checked here.
    ProblemLog problems;
    const PlayerSetup setup = LoadPlayerSetup(project.folder().toStdString(), "Игрок", problems);
    QCOMPARE(QColor::fromRgba(setup.icon(icon).colour), colour);
    // The others stay white.
    for (int other = 0; other < kScreenIconCount; ++other)
        if (other != int(icon))
            QCOMPARE(QColor::fromRgba(setup.icons.at(other).colour), QColor(255, 255, 255));
}

void TestEngineView::enemyShowsTheTextureItsFlagNames_data()
{
    QTest::addColumn<QString>("isGif");
    QTest::addColumn<bool>("red");

    QTest::newRow("still picture") << "0" << true;
    QTest::newRow("animated GIF") << "1" << false;
}

void TestEngineView::enemyShowsTheTextureItsFlagNames()
{
    QFETCH(QString, isGif);
    QFETCH(bool, red);

    // A red still picture beside the templates' animated soldier.
    Coloured coloured;
    QImage still(64, 64, QImage::Format_RGB32);
    still.fill(Qt::red);
    // The red still picture goes into the enemy's walk file beside whatever the templates supply.
    WritePicture(still, coloured.project.objectFile("Солдат", names::kEnemyWalkPng), "PNG");
    // The flag "a1" picks which of the two pictures the enemy shows: "0" the red still one, "1"
    // the animated one, which has no red here.
    coloured.project.setSetting("Солдат", "param", "a1", isGif);
    const QImage frame = coloured.frameOf({"########",
                                           "#P...EG#",
                                           "########"});
    QCOMPARE(columnHas(frame, kMiddle.x(), 1, 0, 0), red);
}

void TestEngineView::menuAsTheMenuEditorLaysItOut()
{
    test::GameProject project;
    // A plain template project with no map drawn; the session shows its menu, which is rendered at
    // once.
    GameSession session(project.folder().toStdString(), 0, test::GameFont());
    QImage frame(test::kScreenSize, QImage::Format_RGB32);
    test::Render(session, frame);
    const QString menu = MenuFolderPath(project.folder());
    const QImage background = ReadPicture(JoinPath(menu, names::kMenuBackground));
    // The background is compared exactly, unlike the JPEG buttons below.
    QCOMPARE(frame.pixel(10, 10), background.pixel(10, 10));
    // The buttons are JPEG pictures, which the game and the editor decode each their own way.
    const QImage exit = ReadPicture(JoinPath(menu, names::kMenuExit));
    // The exit button's top left is at (200, 400) and new game's at (200, 232); each is probed
    // inside, at an offset matching the picture's own pixel.
    QVERIFY(test::ChannelDifference(frame.pixel(200 + 20, 400 + 20), exit.pixel(20, 20)) <= test::kJpegTolerance);
    const QImage newGame = ReadPicture(JoinPath(menu, names::kMenuNewGame));
    QVERIFY(test::ChannelDifference(frame.pixel(200 + 100, 232 + 24), newGame.pixel(100, 24)) <= test::kJpegTolerance);
    // The chosen button, "Новая игра", has a frame around it.
    QVERIFY(mostly(frame.pixelColor(197, 232 + 24), 1, 1, 0));
    QVERIFY(!mostly(frame.pixelColor(197, 176 + 24), 1, 1, 0));
}

// The keys' help runs along the bottom of the menu, below its buttons, within the screen.
void TestEngineView::menuShowsTheKeys()
{
    test::GameProject project;
    GameSession session(project.folder().toStdString(), 0, test::GameFont());
    QImage frame(test::kScreenSize, QImage::Format_RGB32);
    test::Render(session, frame);
    // Counts pixels brighter than grey 180 in an inclusive rectangle.
    const auto lightIn = [&](int top, int bottom, int left, int right) {
        int light = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                light += qGray(frame.pixel(x, y)) > 180;
        return light;
    };
    const int width = kScreenWidth;
    const int height = kScreenHeight;
    // Both lines are written, on a dark strip, and neither runs to the screen's edges.
    QVERIFY(lightIn(height - 28, height - 16, 0, width - 1) > 100);
    QVERIFY(lightIn(height - 14, height - 1, 0, width - 1) > 100);
    // The two outermost columns on each side must hold no light pixel in the strip.
    QCOMPARE(lightIn(height - 28, height - 1, 0, 1) + lightIn(height - 28, height - 1, width - 2, width - 1), 0);
}

void TestEngineView::longMessageWrapsOnTheScreen()
{
    // The board draws with this font, so the test cannot run without it.
    QVERIFY(test::GameFont() != nullptr);
    MessageBoard board;
    // One path with no spaces is too wide for one line, so the board has to break inside it.
    board.show({"Не могу проиграть видео ./Ресурсы/Объекты/Очень_длинное_имя_ролика_без_пробелов/"
                "Видео.avi: Internal data stream error."},
               MessageBoard::kForever);
    // The frame starts black so written finds only what the board draws.
    pictures::Picture frame(kScreenWidth, kScreenHeight, kBlack);
    Canvas canvas{frame, test::GameFont()};
    board.draw(canvas);
    // Nothing in the right margin; the rest of the text on a second line below the first.
    QVERIFY(!written(frame, QRect(kScreenWidth - 6, 0, 6, 60)));
    // Two bands of 16 rows, at 8 and 26, must each have something drawn: the first and the second
    // line.
    QVERIFY(written(frame, QRect(0, 8, kScreenWidth, 16)));
    QVERIFY(written(frame, QRect(0, 26, kScreenWidth, 16)));
}

// A message of many words takes as many lines as it needs, each as full as the screen's width
// allows and broken only between words: each line shows just as those words shown alone.
void TestEngineView::messageWrapsBetweenWords()
{
    const pictures::Font *font = test::GameFont();
    QVERIFY(font != nullptr);
    // The board's text size, its lines' height and its margins.
    constexpr int kTextPixels = 14;
    constexpr int kLineHeight = 18;
    constexpr int kMargin = 8;
    constexpr int kWords = 30;
    const auto words = [](int count) {
        std::string text = "слово";
        for (int i = 1; i < count; ++i)
            text += " слово";
        return text;
    };
    int perLine = 1;
    // Adds words while the next count still fits between the margins at the board's text size;
    // perLine ends as the most that fit.
    while (font->width(words(perLine + 1), kTextPixels) <= kScreenWidth - 2 * kMargin)
        ++perLine;
    // Thirty words must need more than one line, or the test proves no wrapping.
    QVERIFY(perLine < kWords);

    MessageBoard board;
    board.show({words(kWords)}, MessageBoard::kForever);
    pictures::Picture frame(kScreenWidth, kScreenHeight, kBlack);
    Canvas canvas{frame, font};
    board.draw(canvas);

    int line = 0;
    // Each round takes one line: perLine words, the last one the rest. If perLine were 7, the
    // lines would hold 7, 7, 7, 7 and 2 words and line would end at 5.
    for (int left = kWords; left > 0; left -= perLine, ++line) {
        MessageBoard alone;
        // A board showing only this line's words gives the expected pixels of that line.
        alone.show({words(std::min(left, perLine))}, MessageBoard::kForever);
        pictures::Picture expected(kScreenWidth, kScreenHeight, kBlack);
        Canvas expectedCanvas{expected, font};
        alone.draw(expectedCanvas);
        // Guards against comparing black with black: the expected line must hold some text.
        QVERIFY(written(expected, QRect(0, kMargin, kScreenWidth, kLineHeight)));
        const auto row = [&](const pictures::Picture &picture, int y) {
            return std::vector<pictures::Pixel>(picture.row(y), picture.row(y) + picture.width);
        };
        // Each of the line's 18 rows in the full message must equal the first line of the board
        // showing those words alone.
        for (int y = 0; y < kLineHeight; ++y)
            QVERIFY2(row(frame, kMargin + line * kLineHeight + y) == row(expected, kMargin + y),
                     qPrintable(QString("line %1, row %2").arg(line).arg(y)));
    }
    // At least two lines, so a break did happen.
    QVERIFY(line > 1);
    // Nothing may be drawn below the last line, from kMargin + line * kLineHeight down.
    QVERIFY(!written(frame, QRect(0, kMargin + line * kLineHeight, kScreenWidth, kScreenHeight)));
}

QTEST_MAIN(TestEngineView)
#include "tst_engine_view.moc"
