/*
 * Tests the grid shape builders and the drawing tools of CanvasTools. shapesUpToTheirLimit calls
 * GridLine, GridRectangle and GridRectangleOutline directly with a one-pixel step, checking point
 * counts at and just past the limit, including corners at the ends of int. The other cases drag
 * with the line, filled-rectangle and outline tools on a DrawingFixture, then save the map and
 * compare its file line by line. They also check that each shape is one undo step, that the
 * preview follows the drag, that cancelling or switching tools drops it, and that oversized shapes
 * throw. A last case checks that FindOnMap selects only on-map copies with the exact tag.
 */
#include "core/error/vornik_error.h"
#include "core/map/canvas_tools.h"
#include "core/map/grid_shapes.h"
#include "core/map/map_copies.h"
#include "core/map/map_document.h"
#include "core/map/map_operations.h"
#include "core/project/paths.h"
#include "support/canvas_fixture.h"
#include "support/expected_files.h"

#include <QUndoStack>
#include <QtTest>

#include <climits>

using namespace vornik;
using namespace vornik::test;

namespace {

struct DrawingFixture : CanvasFixture {
    // A drag with the left button from one canvas point to another, through the points between.
    void drag(QPoint from, QList<QPoint> through, QPoint to)
    {
        // The press goes to whatever entry stands topmost at the start point, as a real click
        // would, while the moves and the release pass -1.
        tools.press(context(), editor.map.topmostAt(from), Qt::LeftButton, at(from.x(), from.y()));
        for (QPoint point : through)
            tools.move(context(), -1, at(point.x(), point.y()));
        tools.release(context(), -1, Qt::LeftButton, at(to.x(), to.y()));
    }
    // The preview's positions are copied into a QList so QCOMPARE can compare and print them
    // against list literals.
    QList<QPoint> previewed() { return QList<QPoint>(tools.tool().preview().positions.begin(), tools.tool().preview().positions.end()); }

    CanvasTools tools;
};

// Copies of Кирпич (32 × 32) in the map file's lines.
QStringList bricks(const QList<QPoint> &positions)
{
    // Each line holds tag, x and y, the form the saved map file uses for its object lines.
    QStringList lines;
    for (QPoint position : positions)
        lines << QStringLiteral("[Стена]Кирпич %1 %2").arg(position.x()).arg(position.y());
    return lines;
}

QStringList lights(const QList<QPoint> &positions)
{
    QStringList lines = bricks(positions);
    // Only the object name changes; the bracketed part keeps what bricks wrote.
    lines.replaceInStrings(QStringLiteral("Кирпич"), QStringLiteral("Малый"));
    return lines;
}

QStringList mapFile(const QStringList &objectLines)
{
    // This is the whole expected file: two lines of 2000, then a count one less than the number of
    // object lines (six object lines give 5), then the lines themselves.
    return QStringList{"2000", "2000", QString::number(objectLines.size() - 1)} + objectLines;
}

} // namespace

Q_DECLARE_METATYPE(CanvasTools::Kind)

namespace {

enum class Shape { Line, Rectangle, Outline };

std::optional<GridPoints> shapeOf(Shape shape, QPoint from, QPoint to, QSize step, qint64 most)
{
    // Each builder returns no value when the shape would exceed most points. The final nullopt is
    // reached only for a value outside the enum.
    switch (shape) {
    case Shape::Line: return GridLine(from, to, step, most);
    case Shape::Rectangle: return GridRectangle(from, to, step, most);
    case Shape::Outline: return GridRectangleOutline(from, to, step, most);
    }
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(Shape)

class TestDrawingTools : public QObject {
    Q_OBJECT

private slots:
    void shapesUpToTheirLimit_data();
    void shapesUpToTheirLimit();
    void drawsOnASmallMap_data();
    void drawsOnASmallMap();
    void previewFollowsTheDrag();
    void escapeOrAnotherToolGivesTheDragUp();
    void tooBigAShapeIsRefused();
    void drawsNothingWithoutAnObjectLine();
    void missingIconIsReportedOnce();
    void findOnMapSelectsExactlyTheCopies_data();
    void findOnMapSelectsExactlyTheCopies();
};

void TestDrawingTools::shapesUpToTheirLimit_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<qint64>("most");
    QTest::addColumn<qint64>("points");   // -1: refused
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");

    const qint64 limit = 100000;
    // 100 columns × 1000 rows = 100,000 points, exactly the limit. Although dragged from the far
    // corner, the points still start at (0, 0) and end at (99, 999).
    QTest::newRow("rectangle at the limit") << Shape::Rectangle << QPoint(99, 999) << QPoint(0, 0) << limit
                                            << limit << QPoint(0, 0) << QPoint(99, 999);
    // 100 × 1001 = 100,100 points, one row over the limit.
    QTest::newRow("rectangle one row more") << Shape::Rectangle << QPoint(0, 0) << QPoint(99, 1000) << limit
                                            << qint64(-1) << QPoint() << QPoint();
    // A 10 × 10 outline has 2 × (10 + 10) − 4 = 36 points.
    QTest::newRow("outline at the limit") << Shape::Outline << QPoint(0, 0) << QPoint(9, 9) << qint64(36)
                                          << qint64(36) << QPoint(0, 0) << QPoint(9, 9);
    // 10 × 11 gives 2 × (10 + 11) − 4 = 38 points, more than the 37 allowed.
    QTest::newRow("outline one over") << Shape::Outline << QPoint(0, 0) << QPoint(9, 10) << qint64(37)
                                      << qint64(-1) << QPoint() << QPoint();
    // Ten columns against five rows: the line takes one point per column, 10 in all, from the
    // press end to the release end.
    QTest::newRow("line at the limit") << Shape::Line << QPoint(0, 0) << QPoint(-9, 4) << qint64(10) << qint64(10)
                                       << QPoint(0, 0) << QPoint(-9, 4);
    // Eleven columns make 11 points, one over.
    QTest::newRow("line one over") << Shape::Line << QPoint(0, 0) << QPoint(-10, 4) << qint64(10) << qint64(-1)
                                   << QPoint() << QPoint();
    // Corners at the two ends of int: the counts fit no int, and the whole rectangle's, 2^64
    // points, not even 64 bits.
    const QPoint lowest(INT_MIN, INT_MIN);
    const QPoint highest(INT_MAX, INT_MAX);
    QTest::newRow("rectangle across all int") << Shape::Rectangle << lowest << highest << limit << qint64(-1)
                                              << QPoint() << QPoint();
    // 100 columns by 2^32 rows: the count fits no int even though the width is small.
    QTest::newRow("narrow rectangle across all int") << Shape::Rectangle << QPoint(0, INT_MIN) << QPoint(99, INT_MAX)
                                                     << limit << qint64(-1) << QPoint() << QPoint();
    QTest::newRow("outline across all int") << Shape::Outline << lowest << highest << limit << qint64(-1)
                                            << QPoint() << QPoint();
    QTest::newRow("line across all int") << Shape::Line << lowest << highest << limit << qint64(-1) << QPoint()
                                         << QPoint();
    // A three-point line right beside INT_MAX is still drawn, with its first and last points at
    // the two ends.
    QTest::newRow("short line at the edge of int") << Shape::Line << QPoint(INT_MAX - 2, INT_MIN)
                                                   << QPoint(INT_MAX, INT_MIN) << limit << qint64(3)
                                                   << QPoint(INT_MAX - 2, INT_MIN) << QPoint(INT_MAX, INT_MIN);
}

void TestDrawingTools::shapesUpToTheirLimit()
{
    QFETCH(Shape, shape);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(qint64, most);
    QFETCH(qint64, points);
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);

    // A 1 × 1 step makes every pixel a grid point, so the counts in the data are plain pixel
    // counts.
    const std::optional<GridPoints> drawn = shapeOf(shape, from, to, QSize(1, 1), most);
    // A refused shape shows as -1, matching the data column.
    QCOMPARE(drawn ? qint64(drawn->size()) : qint64(-1), points);
    if (!drawn)
        return;
    QCOMPARE(drawn->front(), first);
    QCOMPARE(drawn->back(), last);
}

void TestDrawingTools::drawsOnASmallMap_data()
{
    QTest::addColumn<CanvasTools::Kind>("tool");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("deleteOnOverlap");
    QTest::addColumn<QList<QPoint>>("lightsBefore");   // copies of Малый already on the map
    QTest::addColumn<QStringList>("objectLines");      // the saved map's object lines afterwards
    QTest::addColumn<QString>("stepName");

    using Kind = CanvasTools::Kind;
    const QList<QPoint> none;
    // (40, 40)–(100, 70) on the 32-pixel grid covers columns 32, 64 and 96 and rows 32 and 64,
    // listed row by row.
    const QList<QPoint> filled = {{32, 32}, {64, 32}, {96, 32}, {32, 64}, {64, 64}, {96, 64}};
    QTest::newRow("rectangle") << Kind::RectangleFill << QPoint(40, 40) << QPoint(100, 70) << true << none
                               << bricks(filled) << "рисование прямоугольника";
    // Dragging the other way gives the same lines in the same order.
    QTest::newRow("rectangle dragged up and left")
        << Kind::RectangleFill << QPoint(100, 70) << QPoint(40, 40) << true << none << bricks(filled) << "рисование прямоугольника";
    // With delete on overlap, the lights at (64, 64) and (32, 32) fall inside the rectangle and
    // go. The one at (200, 200) stays and is listed ahead of the new bricks.
    QTest::newRow("rectangle over copies replaces them")
        << Kind::RectangleFill << QPoint(40, 40) << QPoint(100, 70) << true
        << QList<QPoint>{{64, 64}, {200, 200}, {32, 32}} << lights({{200, 200}}) + bricks(filled) << "рисование прямоугольника";
    // Unticked, both lights stay, and bricks are also placed where they stand.
    QTest::newRow("rectangle over copies, delete on overlap unticked")
        << Kind::RectangleFill << QPoint(40, 40) << QPoint(100, 70) << false
        << QList<QPoint>{{64, 64}, {200, 200}} << lights({{64, 64}, {200, 200}}) + bricks(filled) << "рисование прямоугольника";
    // The edge cells from (0, 0) to (96, 96) make four per side with corners counted once, 12 in
    // all.
    QTest::newRow("room of walls") << Kind::RectangleOutline << QPoint(10, 10) << QPoint(100, 100) << true << none
                                   << bricks({{0, 0}, {32, 0}, {64, 0}, {96, 0},
                                              {0, 32}, {96, 32},
                                              {0, 64}, {96, 64},
                                              {0, 96}, {32, 96}, {64, 96}, {96, 96}})
                                   << "рисование контура";
    // The light at (32, 32) stands inside the room and is kept; the one at (0, 64) lies on the
    // wall line and is replaced.
    QTest::newRow("room keeps what stands inside")
        << Kind::RectangleOutline << QPoint(100, 100) << QPoint(10, 10) << true << QList<QPoint>{{32, 32}, {0, 64}}
        << lights({{32, 32}}) + bricks({{0, 0}, {32, 0}, {64, 0}, {96, 0}, {0, 32}, {96, 32}, {0, 64}, {96, 64},
                                        {0, 96}, {32, 96}, {64, 96}, {96, 96}})
        << "рисование контура";
    // One row high, the top and bottom sides coincide, so only four bricks are drawn.
    QTest::newRow("room one cell high is a row") << Kind::RectangleOutline << QPoint(10, 10) << QPoint(100, 20) << true
                                                 << none << bricks({{0, 0}, {32, 0}, {64, 0}, {96, 0}}) << "рисование контура";
    // With only two columns, every cell touches a side, so the outline is the full 2 × 3 block.
    QTest::newRow("room two cells wide has no inside")
        << Kind::RectangleOutline << QPoint(10, 10) << QPoint(40, 70) << true << none
        << bricks({{0, 0}, {32, 0}, {0, 32}, {32, 32}, {0, 64}, {32, 64}}) << "рисование контура";
    // From cell (0, 0) to cell (96, 32): two cells along the top row, then two on the next.
    QTest::newRow("line") << Kind::Line << QPoint(10, 10) << QPoint(100, 50) << true << none
                          << bricks({{0, 0}, {32, 0}, {64, 32}, {96, 32}}) << "рисование линии";
    // Drawn back, the copies follow the drag's direction, starting at the press.
    QTest::newRow("line drawn back, from its press") << Kind::Line << QPoint(100, 50) << QPoint(10, 10) << true << none
                                                     << bricks({{96, 32}, {64, 32}, {32, 0}, {0, 0}}) << "рисование линии";
    // The light at (32, 64) on the column is replaced by a brick.
    QTest::newRow("line down a column over a copy")
        << Kind::Line << QPoint(40, 10) << QPoint(40, 100) << true << QList<QPoint>{{32, 64}}
        << bricks({{32, 0}, {32, 32}, {32, 64}, {32, 96}}) << "рисование линии";
    // The release lies past the map, yet the expected copies run straight diagonally to (1984,
    // 1984), the last cell before 2000 on both axes, rather than bending toward (2300, 2100).
    QTest::newRow("let go beyond the map's corner")
        << Kind::Line << QPoint(1930, 1930) << QPoint(2300, 2100) << true << none
        << bricks({{1920, 1920}, {1952, 1952}, {1984, 1984}}) << "рисование линии";
    // Press and release in the same cell draw a single copy.
    QTest::newRow("a click draws one copy") << Kind::Line << QPoint(40, 40) << QPoint(50, 50) << true << none
                                            << bricks({{32, 32}}) << "рисование линии";
}

void TestDrawingTools::drawsOnASmallMap()
{
    QFETCH(CanvasTools::Kind, tool);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, deleteOnOverlap);
    QFETCH(QList<QPoint>, lightsBefore);
    QFETCH(QStringList, objectLines);
    QFETCH(QString, stepName);

    DrawingFixture f;
    f.place("Малый", lightsBefore);
    // This snapshot of the placed lines is compared again after the undo.
    const QStringList before = placedOf(f.editor.map);
    QUndoStack &stack = f.editor.map.history().stack();
    const int steps = stack.count();
    f.canvas().setDeleteOnOverlap(deleteOnOverlap);
    f.tools.setActive(tool);
    // The drag makes one move, at the midpoint between press and release.
    f.drag(from, {(from + to) / 2}, to);

    SaveMap(f.context(), "Карта1");
    // The saved file is compared byte for byte with the expected lines joined by CRLF.
    QCOMPARE(fileBytes(MapFilePath(f.editor.project.projectFolder, "Карта1")), crlfLines(mapFile(objectLines)));
    QCOMPARE(f.editor.project.currentObjectName, QStringLiteral("Кирпич"));
    QVERIFY(f.editor.project.mapModified);

    // The whole shape is one step: one undo takes it back, replaced copies included.
    QCOMPARE(stack.count(), steps + 1);
    QCOMPARE(stack.undoText(), stepName);
    stack.undo();
    // Undo restores the map exactly, replaced lights included, and redo brings back the drawn
    // shape.
    QCOMPARE(placedOf(f.editor.map), before);
    stack.redo();
    QCOMPARE(placedOf(f.editor.map), objectLines);
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

void TestDrawingTools::previewFollowsTheDrag()
{
    DrawingFixture f;
    f.tools.setActive(CanvasTools::Kind::RectangleFill);
    QVERIFY(f.tools.tool().preview().positions.empty());
    f.tools.press(f.context(), -1, Qt::LeftButton, at(40, 40));
    // The press alone previews the copy in the pressed cell.
    QCOMPARE(f.previewed(), QList<QPoint>({{32, 32}}));
    f.tools.move(f.context(), -1, at(70, 70));
    QCOMPARE(f.previewed(), QList<QPoint>({{32, 32}, {64, 32}, {32, 64}, {64, 64}}));
    // The area spans the previewed cells, 64 × 64 from (32, 32), and each copy is 32 × 32.
    QCOMPARE(f.tools.tool().preview().area(), QRect(32, 32, 64, 64));
    QCOMPARE(f.tools.tool().preview().copySize(), QSize(32, 32));
    // Nothing is on the map until the release.
    QVERIFY(f.editor.map.isEmpty());
    f.tools.release(f.context(), -1, Qt::LeftButton, at(70, 70));
    // The release places the copies and also empties the preview.
    QVERIFY(f.tools.tool().preview().positions.empty());
    QCOMPARE(f.editor.map.count(), 4);
}

void TestDrawingTools::escapeOrAnotherToolGivesTheDragUp()
{
    DrawingFixture f;
    f.tools.setActive(CanvasTools::Kind::Line);
    f.tools.press(f.context(), -1, Qt::LeftButton, at(40, 40));
    f.tools.move(f.context(), -1, at(200, 40));
    // A cancel mid-drag drops the preview, and the release that follows draws nothing.
    f.tools.cancel(f.context());
    QVERIFY(f.tools.tool().preview().positions.empty());
    f.tools.release(f.context(), -1, Qt::LeftButton, at(200, 40));
    QVERIFY(f.editor.map.isEmpty());

    f.tools.press(f.context(), -1, Qt::LeftButton, at(40, 40));
    // Switching tools during the press, even back to the same one, also gives the drag up; no undo
    // step is recorded.
    f.tools.setActive(CanvasTools::Kind::RectangleOutline);
    f.tools.setActive(CanvasTools::Kind::Line);
    f.tools.release(f.context(), -1, Qt::LeftButton, at(200, 40));
    QVERIFY(f.editor.map.isEmpty());
    QCOMPARE(f.editor.map.history().stack().count(), 0);
}

void TestDrawingTools::tooBigAShapeIsRefused()
{
    DrawingFixture f;
    // A 1 × 1 grid makes (0, 0)–(400, 300) a 401 × 301 = 120,701-point rectangle, over the 100,000
    // limit.
    f.canvas().setGridWidthText("1");
    f.canvas().setGridHeightText("1");
    f.tools.setActive(CanvasTools::Kind::RectangleFill);
    f.tools.press(f.context(), -1, Qt::LeftButton, at(0, 0));
    f.tools.move(f.context(), -1, at(400, 300));
    // Too many copies to show: a frame shows the area instead.
    QVERIFY(f.tools.tool().preview().positions.empty());
    // band holds the dragged rectangle in canvas pixels, shown in place of the copies.
    QCOMPARE(f.tools.tool().band(), QRect(QPoint(0, 0), QPoint(400, 300)));
    try {
        // The refusal comes on release, as a thrown VornikError.
        f.tools.release(f.context(), -1, Qt::LeftButton, at(400, 300));
        QFAIL("a rectangle of 120,701 grid points was drawn");
    } catch (const VornikError &error) {
        QCOMPARE(error.message(), QStringLiteral("Фигура слишком велика: в ней больше 100000 точек сетки. "
                                                 "Увеличьте шаг сетки или нарисуйте её по частям."));
    }
    QVERIFY(f.editor.map.isEmpty());
    // The refused drag clears the frame too.
    QVERIFY(f.tools.tool().band().isEmpty());

    // Its outline and a line across it are small enough.
    f.tools.setActive(CanvasTools::Kind::RectangleOutline);
    f.drag({0, 0}, {}, {400, 300});
    // The outline has 2 × (401 + 301) − 4 = 1,400 points.
    QCOMPARE(f.editor.map.count(), 2 * (401 + 301) - 4);
    f.tools.setActive(CanvasTools::Kind::Line);
    f.drag({0, 0}, {}, {400, 300});
    // The line has 401 points, one per column; its two ends fall on outline corners, so the map
    // grows by 399.
    QCOMPARE(f.editor.map.count(), 2 * (401 + 301) - 4 + 401 - 2);
}

void TestDrawingTools::drawsNothingWithoutAnObjectLine()
{
    DrawingFixture f;
    // A category line is selected rather than an object, so the tool has nothing to draw.
    f.select("Стены");
    f.tools.setActive(CanvasTools::Kind::RectangleFill);
    f.drag({0, 0}, {{50, 50}}, {100, 100});
    QVERIFY(f.tools.tool().preview().positions.empty());
    QVERIFY(f.editor.map.isEmpty());
    QCOMPARE(f.editor.map.history().stack().count(), 0);
    // No message is shown for it either.
    QVERIFY(f.editor.dialogs.asked.isEmpty());
}

void TestDrawingTools::missingIconIsReportedOnce()
{
    DrawingFixture f;
    // With the icon file removed, each new copy lacks its picture.
    QVERIFY(QFile::remove(f.iconPath("Кирпич")));
    f.tools.setActive(CanvasTools::Kind::RectangleFill);
    f.drag({0, 0}, {}, {40, 40});
    // Only one message comes for all four copies of the 2 × 2 cells (0, 0)–(32, 32).
    QCOMPARE(f.editor.dialogs.asked, QStringList({"message:Не могу найти файл:" + f.iconPath("Кирпич")}));
    // The copies are there, without a picture, and are saved.
    QCOMPARE(f.editor.map.count(), 4);
    // Without the picture, a copy's size is 0 × 0.
    QCOMPARE(f.editor.map.entry(3).size(), QSize(0, 0));
}

void TestDrawingTools::findOnMapSelectsExactlyTheCopies_data()
{
    QTest::addColumn<QString>("treeLine");
    QTest::addColumn<std::vector<int>>("selected");
    QTest::addColumn<std::optional<QPoint>>("first");

    // The map: Кирпич at (96, 0), Малый at (0, 0), Кирпич parked off the map, Кирпич at (0, 64),
    // and a light-kind copy of another object named Кирпич.
    QTest::newRow("wall") << "[Стена]Кирпич" << std::vector<int>{0, 3} << std::optional<QPoint>(QPoint(96, 0));
    QTest::newRow("light") << "[Свет]Малый" << std::vector<int>{1} << std::optional<QPoint>(QPoint(0, 0));
    // A category finds nothing, returns no point and clears the earlier selection of {4}.
    QTest::newRow("a category") << "Стены" << std::vector<int>{} << std::optional<QPoint>();
}

void TestDrawingTools::findOnMapSelectsExactlyTheCopies()
{
    QFETCH(QString, treeLine);
    QFETCH(std::vector<int>, selected);
    QFETCH(std::optional<QPoint>, first);

    DrawingFixture f;
    // The current object name is switched to match each tag before its copies are added.
    f.editor.project.currentObjectName = "Кирпич";
    AddPlacedObject(f.context(), 96, 0, "[Стена]Кирпич");
    f.editor.project.currentObjectName = "Малый";
    AddPlacedObject(f.context(), 0, 0, "[Свет]Малый");
    f.editor.project.currentObjectName = "Кирпич";
    AddPlacedObject(f.context(), kOffMapPosition.x(), kOffMapPosition.y(), "[Стена]Кирпич");
    AddPlacedObject(f.context(), 0, 64, "[Стена]Кирпич");
    AddPlacedObject(f.context(), 32, 64, "[Свет]Кирпич");
    // This prior selection lets the rows show that FindOnMap replaces it.
    f.editor.map.selection().select({4});

    f.select(treeLine);
    // FindOnMap returns the first found copy's position and selects every on-map copy whose tag
    // matches exactly.
    QCOMPARE(FindOnMap(f.context()), first);
    QCOMPARE(f.editor.map.selection().indexes(), selected);
    // CopiesOnMap finds the same copies as the selection.
    QCOMPARE(int(CopiesOnMap(f.editor.map, treeLine).size()), int(selected.size()));
    // The parked copy is still the object's, for the commands that remove them all.
    QCOMPARE(int(CopiesOf(f.editor.map, "[Стена]Кирпич").size()), 3);
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

QTEST_GUILESS_MAIN(TestDrawingTools)
#include "tst_drawing_tools.moc"
