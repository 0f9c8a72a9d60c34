// The automap over the view: the walls and doors seen so far and the player with the way they look,
// each in a colour of its own that reads over whatever floor the view shows beneath.
#include "engine/core/render/automap.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "support/engine_frames.h"
#include "support/engine_geometry.h"
#include "support/engine_ticks.h"
#include "support/game_font.h"
#include "support/game_project.h"

#include "core/catalogue/kinds.h"
#include "core/objects/picture_file.h"
#include "core/project/names.h"
#include "core/project/paths.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace vornik;
using namespace vornik::engine;

namespace {

// The player looks east along the corridor; the door below it is in view, the walls of the room
// below that never are.
const QStringList kRows = {"##########", "#P......G#", "####D#####", "#........#", "#...GG...#", "##########"};

// A project of the map above, with the wall 'G' among the objects; textures painted as asked.
struct AutomapProject {
    AutomapProject()
    {
        legend = project.addObjectsOfEveryKind();
        legend['G'] = project.addObject(kinds::kWall, "Зелёная");
    }

    void paint(const QString &object, QColor colour) const
    {
        WritePicture(solid(colour), project.objectFile(object, names::kObjectTexture), "PNG");
    }

    // The floor and the ceiling of the map.
    void paintRoom(QColor colour) const
    {
        WritePicture(solid(colour), FloorTexturePath(project.folder(), "Карта1"), "PNG");
        WritePicture(solid(colour), CeilingTexturePath(project.folder(), "Карта1"), "PNG");
    }

    // The frame with the automap shown after a few ticks of looking.
    QImage automap()
    {
        project.drawMap("Карта1", kRows, legend);
        GameSession session(project.folder().toStdString(), 1, test::GameFont());
        test::RunTicks(session, PlayerInput(), 8);
        test::Render(session, view);
        session.press(ScreenKey::Map);
        QImage frame(test::kScreenSize, QImage::Format_RGB32);
        test::Render(session, frame);
        placement = AutomapPlacement(session.level()->world, Box(0, 0, kScreenWidth, kScreenHeight));
        // The key again takes it away.
        session.press(ScreenKey::Map);
        test::Render(session, withoutMap);
        return frame;
    }

    // The frame's pixel over the spot, given in grid steps.
    static QColor at(const QImage &frame, const MapPlacement &placement, Point cell)
    {
        const Point shown = placement.map(cell * 32);
        return frame.pixelColor(QPointF(shown.x(), shown.y()).toPoint());
    }

    static QImage solid(QColor colour)
    {
        QImage texture(64, 64, QImage::Format_RGB32);
        texture.fill(colour);
        return texture;
    }

    test::GameProject project;
    QHash<QChar, QString> legend;
    MapPlacement placement;
    QImage view;         // before the automap was shown
    QImage withoutMap;   // after it was taken away
};

// The spots of the marks, in grid steps, as the table of the first test names them.
const Point kWallCell(8.5, 1.5);
const Point kDoorCell(4.5, 2.5);
const Point kPlayerCell(1.5, 1.5);
// On the line the player looks along, past the player's disc.
const Point kHeadingCell(1.5 + 0.2, 1.5);

// How bright a colour looks, from 0 for black to 1 for white.
double luminance(QColor colour)
{
    const auto linear = [](int level) {
        const double share = level / 255.0;
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// How far apart two colours are in brightness, from 1 (the same) to 21 (black and white); marks on
// a screen read from 3 up.
double contrast(QColor a, QColor b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

int channelDistance(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace

class TestEngineAutomap : public QObject {
    Q_OBJECT

private slots:
    void automapShowsWhatWasSeen_data();
    void automapShowsWhatWasSeen();
    void marksReadOverAnyFloor_data();
    void marksReadOverAnyFloor();
};

void TestEngineAutomap::automapShowsWhatWasSeen_data()
{
    QTest::addColumn<Point>("cell");     // in grid steps
    QTest::addColumn<QColor>("colour");    // invalid: dark, nothing shown there

    QTest::newRow("wall at the corridor's end") << kWallCell << QColor(110, 160, 230);
    QTest::newRow("door in view") << kDoorCell << QColor(255, 150, 0);
    QTest::newRow("wall never in view") << Point(4.5, 4.5) << QColor();
    QTest::newRow("the player") << kPlayerCell << QColor(60, 255, 60);
    QTest::newRow("the way the player looks") << kHeadingCell << QColor(255, 240, 60);
}

void TestEngineAutomap::automapShowsWhatWasSeen()
{
    QFETCH(Point, cell);
    QFETCH(QColor, colour);

    AutomapProject map;
    const QImage frame = map.automap();
    const QColor shown = AutomapProject::at(frame, map.placement, cell);
    if (colour.isValid())
        QCOMPARE(shown, colour);
    else
        QVERIFY2(qGray(shown.rgb()) < 100, qPrintable(shown.name()));
    QCOMPARE(map.withoutMap, map.view);
}

void TestEngineAutomap::marksReadOverAnyFloor_data()
{
    QTest::addColumn<QColor>("room");   // the floor, the ceiling and every wall and door

    QTest::newRow("white") << QColor(255, 255, 255);
    QTest::newRow("light grey") << QColor(190, 190, 190);
    QTest::newRow("olive") << QColor(140, 140, 80);
    QTest::newRow("brown") << QColor(120, 80, 40);
    QTest::newRow("sky blue") << QColor(120, 170, 230);
    QTest::newRow("dark") << QColor(30, 30, 30);
}

// Every mark stands out from the darkened view around it by its brightness, and the marks differ
// from each other, whatever colour the level is.
void TestEngineAutomap::marksReadOverAnyFloor()
{
    QFETCH(QColor, room);

    AutomapProject map;
    map.paintRoom(room);
    for (const QString object : {"Кирпич", "Зелёная", "Дверь"})
        map.paint(object, room);
    const QImage frame = map.automap();
    // The corner lies in the margin round the map: only the darkened view shows there.
    const QColor backdrop = frame.pixelColor(4, 4);
    const QList<std::pair<const char *, Point>> marks = {
        {"wall", kWallCell}, {"door", kDoorCell}, {"player", kPlayerCell}, {"heading", kHeadingCell}};
    for (const auto &[name, cell] : marks) {
        const QColor shown = AutomapProject::at(frame, map.placement, cell);
        QVERIFY2(contrast(shown, backdrop) >= 3,
                 qPrintable(QString("%1 %2 over %3").arg(name, shown.name(), backdrop.name())));
        for (const auto &[otherName, otherCell] : marks) {
            const QColor other = AutomapProject::at(frame, map.placement, otherCell);
            QVERIFY2(name == otherName || channelDistance(shown, other) >= 80,
                     qPrintable(QString("%1 %2 beside %3 %4").arg(name, shown.name(), otherName, other.name())));
        }
    }
}

QTEST_MAIN(TestEngineAutomap)
#include "tst_engine_automap.moc"
