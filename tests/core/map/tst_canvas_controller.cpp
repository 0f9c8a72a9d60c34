/*
 * Drives `CanvasController` through the editor's map to check what presses, timer ticks, moves
 * over entries and releases do to the placed objects. These gestures place, drag, brush, erase,
 * park off the map and refresh icons. A gesture runs as press, then any number of `tick` calls
 * with the pointer state, then release. Each tick snaps the pointer to the grid, moves the held
 * copy or paints or erases along the path since the last tick. `CanvasFixture` supplies the
 * editor, context, canvas, icons and placed copies, while `at` and `outside` build pointer states
 * inside or outside the view. Several tests also check that every change sets `mapModified` and
 * that a stroke undoes as one step.
 */
#include "core/error/vornik_error.h"
#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/map/map_list.h"
#include "core/map/map_operations.h"
#include "core/project/paths.h"
#include "support/canvas_fixture.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <functional>

using namespace vornik;
using namespace vornik::test;

namespace {

// Something the user does to the map on the canvas or through a map command.
using Gesture = std::function<void(CanvasFixture &)>;

} // namespace

// Registering `Gesture` lets a callable be a QTest data column, so each row can carry its own
// sequence of user actions.
Q_DECLARE_METATYPE(Gesture)

class TestCanvasController : public QObject {
    Q_OBJECT

private slots:
    void pressPlacesOnTheGridPoint_data();
    void pressPlacesOnTheGridPoint();
    void placingNeedsArmingAndAnObjectLine();
    void gridFields_data();
    void gridFields();
    void autoGridFollowsTheHeldObject();
    void autoGridKeepsStepsItCannotUse();
    void overlapDeletesOnlyOneObject_data();
    void overlapDeletesOnlyOneObject();
    void shiftBrushPaintsARow_data();
    void shiftBrushPaintsARow();
    void rightButtonErases();
    void fastStrokesLeaveNoGaps_data();
    void fastStrokesLeaveNoGaps();
    void newCopyParksOffMapPickedOneStays();
    void shiftPressOnHeldMakesANewCopy();
    void cursorLabels();
    void refreshReloadsOnlyThatObjectsCopies();
    void refreshOfAMissingIconFails();
    void copiesBroughtBackShowTheRenewedIcon_data();
    void copiesBroughtBackShowTheRenewedIcon();
    void everyChangeMarksTheMap_data();
    void everyChangeMarksTheMap();
};

void TestCanvasController::pressPlacesOnTheGridPoint_data()
{
    QTest::addColumn<int>("stepX");
    QTest::addColumn<int>("stepY");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<QPoint>("dragged");   // where it goes when the pointer moves one step right

    // Snapping divides by the step and multiplies back: 95/32 = 2 → 64 and 40/32 = 1 → 32. Moving
    // one step right puts the pointer at 127, which gives 96.
    QTest::newRow("32 x 32") << 32 << 32 << QPoint(95, 40) << QPoint(64, 32) << QPoint(96, 32);
    QTest::newRow("on a grid line") << 32 << 32 << QPoint(64, 32) << QPoint(64, 32) << QPoint(96, 32);
    // 19/10 = 1 → 10 and 13/7 = 1 → 7; one step right is 29, which gives 20.
    QTest::newRow("uneven steps") << 10 << 7 << QPoint(19, 13) << QPoint(10, 7) << QPoint(20, 7);
    // Integer division truncates toward zero: -40/32 = -1 → -32 and -5/32 = 0 → 0. One step right
    // is -8, which gives 0 rather than -32.
    QTest::newRow("truncated toward zero") << 32 << 32 << QPoint(-40, -5) << QPoint(-32, 0) << QPoint(0, 0);
}

void TestCanvasController::pressPlacesOnTheGridPoint()
{
    QFETCH(int, stepX);
    QFETCH(int, stepY);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, placed);
    QFETCH(QPoint, dragged);

    CanvasFixture f;
    f.canvas().setGridWidthText(QString::number(stepX));
    f.canvas().setGridHeightText(QString::number(stepY));
    // `currentObjectName` is set to "Малый", yet the press places "[Стена]Кирпич" and then
    // rewrites the current name and kind from the placed copy. So the placed object does not come
    // from this field.
    f.editor.project.currentObjectName = "Малый";
    f.canvas().setArmed(true);
    f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(pointer.x(), pointer.y()));
    QCOMPARE(positionsOf(f.editor.map), QList<QPoint>({placed}));
    QCOMPARE(f.editor.map.entry(0).tag, QStringLiteral("[Стена]Кирпич"));
    QCOMPARE(f.editor.project.currentObjectName, QStringLiteral("Кирпич"));
    QCOMPARE(f.editor.project.currentObjectKind, QStringLiteral("Стена"));
    // The new copy is held at index 0 but counts as not picked, unlike a copy the user pressed on.
    QCOMPARE(f.canvas().heldObject(), 0);
    QVERIFY(!f.canvas().heldWasPicked());
    QVERIFY(!f.canvas().armed());
    // The new copy is a change before the timer ever moves it.
    QVERIFY(f.editor.project.mapModified);
    // The held copy follows the pointer on the next tick, snapped to the grid point under it.
    f.canvas().tick(f.context(), at(pointer.x() + stepX, pointer.y()));
    QCOMPARE(f.editor.map.entry(0).position, dragged);
    f.canvas().releaseOnCanvas(f.context(), Qt::LeftButton);
    QCOMPARE(f.canvas().heldObject(), CanvasController::kNoObject);
    QVERIFY(f.canvas().armed());
}

void TestCanvasController::placingNeedsArmingAndAnObjectLine()
{
    CanvasFixture f;
    // Without arming, a press on the empty canvas places nothing but still records that a button
    // is down.
    f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(10, 10));
    QVERIFY(f.editor.map.isEmpty());
    QVERIFY(f.canvas().canvasButtonDown());

    // A kind line is no object line, so an armed press places nothing, yet it still disarms.
    f.select("Стены");
    f.canvas().setArmed(true);
    f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(10, 10));
    QVERIFY(f.editor.map.isEmpty());
    QVERIFY(!f.canvas().armed());

    // A release anywhere on the empty canvas arms placement again.
    f.select("[Стена]Кирпич");
    // Releasing any button, here the middle one, arms placement again.
    f.canvas().releaseOnCanvas(f.context(), Qt::MiddleButton);
    f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(10, 10));
    QCOMPARE(f.editor.map.count(), 1);

    // Placing again while holding the first copy replaces it.
    f.canvas().setArmed(true);
    // The press moves the held copy to (96, 96) instead of adding a second one, so the map keeps
    // one entry.
    f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(100, 100));
    QCOMPARE(positionsOf(f.editor.map), QList<QPoint>({QPoint(96, 96)}));
}

void TestCanvasController::gridFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("error");

    // The fields take 1 to 255. Out-of-range or empty numbers keep the previous step without an
    // error, "$10" is read as 16, and only text that is no number throws.
    QTest::newRow("255 is taken") << "255" << 255 << QString();
    QTest::newRow("1 is taken") << "1" << 1 << QString();
    QTest::newRow("300 keeps the step") << "300" << 40 << QString();
    QTest::newRow("256 keeps the step") << "256" << 40 << QString();
    QTest::newRow("0 keeps the step") << "0" << 40 << QString();
    QTest::newRow("negative keeps the step") << "-5" << 40 << QString();
    QTest::newRow("empty keeps the step") << "" << 40 << QString();
    QTest::newRow("hexadecimal") << "$10" << 16 << QString();
    QTest::newRow("no number") << "3a" << 40 << "'3a' is not a valid integer value";
}

void TestCanvasController::gridFields()
{
    QFETCH(QString, text);
    QFETCH(int, step);
    QFETCH(QString, error);

    CanvasController canvas;
    canvas.setGridWidthText("40");
    canvas.setGridHeightText("40");
    // Width is tried first, then height. So during the height pass the width step is whatever this
    // row's text gave it, which is what the second comparison expects.
    for (const bool width : {true, false}) {
        QString thrown;
        try {
            if (width)
                canvas.setGridWidthText(text);
            else
                canvas.setGridHeightText(text);
        } catch (const VornikError &e) {
            thrown = e.message();
        }
        QCOMPARE(thrown, error);
        QCOMPARE(width ? canvas.gridStepX() : canvas.gridStepY(), step);
        QCOMPARE(width ? canvas.gridStepY() : canvas.gridStepX(), width ? 40 : step);
        // The field keeps the typed text even when the step was not taken.
        QCOMPARE(width ? canvas.gridWidthText() : canvas.gridHeightText(), text);
    }
}

void TestCanvasController::autoGridFollowsTheHeldObject()
{
    CanvasFixture f;
    // "Малый" has a 24 × 16 icon here, which the auto grid adopts once the copy is held.
    f.place("Малый", {QPoint(0, 0)});
    f.canvas().setGridWidthText("40");
    f.canvas().clickAutoGrid(true);
    QCOMPARE(f.canvas().gridStepX(), 40);
    f.canvas().pressOnEntry(f.context(), 0, Qt::LeftButton, at(5, 5));
    // Clearing the flag shows that the tick's change of steps alone marks the map.
    f.editor.project.mapModified = false;
    // The steps change after this tick's grid point was worked out; the next tick uses them.
    f.canvas().tick(f.context(), outside(100, 100));
    QCOMPARE(f.canvas().gridStepX(), 24);
    QCOMPARE(f.canvas().gridStepY(), 16);
    QVERIFY(f.editor.project.mapModified);
    // The picked copy does not move while the pointer is outside the view.
    QCOMPARE(f.editor.map.entry(0).position, QPoint(0, 0));
    f.canvas().tick(f.context(), at(50, 50));
    // With the new steps, (50, 50) snaps to 50/24 = 2 → 48 and 50/16 = 3 → 48.
    QCOMPARE(f.editor.map.entry(0).position, QPoint(48, 48));

    // Unticking puts the fields' values back.
    f.canvas().clickAutoGrid(false);
    QCOMPARE(f.canvas().gridStepX(), 40);
    // Unticking restores both steps from the fields: width 40 as typed, and height 32, since the
    // height field was not changed here.
    QCOMPARE(f.canvas().gridStepY(), 32);
    f.canvas().tick(f.context(), at(50, 50));
    // Once unticked, further ticks no longer take steps from the held icon.
    QCOMPARE(f.canvas().gridStepX(), 40);
}

void TestCanvasController::autoGridKeepsStepsItCannotUse()
{
    CanvasFixture f;
    // A 256-pixel width is past the 255 the grid takes, so the width step stays at 32 while the
    // height step becomes 20.
    QImage wide(256, 20, QImage::Format_RGB888);
    wide.fill(Qt::gray);
    QVERIFY(wide.save(f.iconPath("Кирпич"), "BMP"));
    f.place("Кирпич", {QPoint(0, 0)});
    // With no icon, "Нет" has no size to adopt, so the steps stay 32 × 20.
    f.place("Нет", {QPoint(64, 0)});   // no icon: no size
    f.editor.dialogs.asked.clear();
    f.canvas().clickAutoGrid(true);
    f.canvas().pressOnEntry(f.context(), 0, Qt::LeftButton, at(5, 5));
    f.canvas().tick(f.context(), at(70, 70));
    QCOMPARE(f.canvas().gridStepX(), 32);
    QCOMPARE(f.canvas().gridStepY(), 20);
    // Letting go of the held copy lets the next press pick entry 1.
    f.canvas().releaseHeldObject();
    f.canvas().pressOnEntry(f.context(), 1, Qt::LeftButton, at(64, 0));
    f.canvas().tick(f.context(), at(70, 70));
    QCOMPARE(f.canvas().gridStepX(), 32);
    QCOMPARE(f.canvas().gridStepY(), 20);
    // (70, 70) snaps with the steps kept from the last copy: 70/32 = 2 → 64 and 70/20 = 3 → 60.
    QCOMPARE(f.editor.map.entry(1).position, QPoint(64, 60));
}

void TestCanvasController::overlapDeletesOnlyOneObject_data()
{
    QTest::addColumn<bool>("deleteOnOverlap");
    QTest::addColumn<QStringList>("left");

    // E, at index 2, is dragged onto (64, 32), where B and C both lie. When ticked, only B is
    // removed and the others keep their order; when unticked, all four stay.
    QTest::newRow("ticked") << true << QStringList({"[Стена]C", "[Стена]E", "[Стена]F"});
    QTest::newRow("unticked") << false << QStringList({"[Стена]B", "[Стена]C", "[Стена]E", "[Стена]F"});
}

void TestCanvasController::overlapDeletesOnlyOneObject()
{
    QFETCH(bool, deleteOnOverlap);
    QFETCH(QStringList, left);

    CanvasFixture f;
    f.editor.project.currentObjectName = "Кирпич";
    AddPlacedObject(f.context(), 64, 32, "[Стена]B");
    AddPlacedObject(f.context(), 64, 32, "[Стена]C");
    AddPlacedObject(f.context(), 0, 0, "[Стена]E");
    AddPlacedObject(f.context(), 64, 64, "[Стена]F");
    f.canvas().setDeleteOnOverlap(deleteOnOverlap);
    f.canvas().pressOnEntry(f.context(), 2, Qt::LeftButton, at(5, 5));
    // Pressing an existing entry holds it as picked, unlike a newly placed copy.
    QCOMPARE(f.canvas().heldObject(), 2);
    QVERIFY(f.canvas().heldWasPicked());
    f.canvas().tick(f.context(), at(70, 40));
    f.canvas().releaseOnEntry(f.context(), 2, Qt::LeftButton, at(70, 40));
    QStringList tags;
    for (const PlacedObject &entry : f.editor.map.entries())
        tags << entry.tag;
    QCOMPARE(tags, left);
    QCOMPARE(f.canvas().heldObject(), CanvasController::kNoObject);
    QVERIFY(f.editor.project.mapModified);
}

void TestCanvasController::shiftBrushPaintsARow_data()
{
    QTest::addColumn<bool>("deleteOnOverlap");
    QTest::addColumn<QList<QPoint>>("firstDrag");
    QTest::addColumn<QList<QPoint>>("afterSecondDrag");

    // Shift ticks at x = 40, 72, …, 168 and y = 40 snap to the five grid points from 32 to 160 on
    // row 32.
    const QList<QPoint> row = {QPoint(32, 32), QPoint(64, 32), QPoint(96, 32), QPoint(128, 32), QPoint(160, 32)};
    // The second drag starts on the cell the first one painted last: only the press puts a copy
    // there (a press never deletes what lies beneath).
    const QList<QPoint> secondDrag = {QPoint(160, 32), QPoint(160, 0)};
    QTest::newRow("overlap deletes") << true << row << row + secondDrag;
    // The press and the brush both put a copy on the first grid point, unless the brush painted
    // that point last in the previous drag.
    const QList<QPoint> doubled = QList<QPoint>({QPoint(32, 32)}) + row;
    QTest::newRow("overlap keeps")
        << false << doubled << doubled + secondDrag;
}

void TestCanvasController::shiftBrushPaintsARow()
{
    QFETCH(bool, deleteOnOverlap);
    QFETCH(QList<QPoint>, firstDrag);
    QFETCH(QList<QPoint>, afterSecondDrag);

    CanvasFixture f;
    f.canvas().setDeleteOnOverlap(deleteOnOverlap);
    f.canvas().setArmed(true);
    f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(40, 40, true));
    // A Shift press paints rather than holding a copy.
    QCOMPARE(f.canvas().heldObject(), CanvasController::kNoObject);
    for (int x = 40; x <= 168; x += 32)
        f.canvas().tick(f.context(), at(x, 40, true));
    f.canvas().releaseOnCanvas(f.context(), Qt::LeftButton);
    QCOMPARE(sorted(positionsOf(f.editor.map)), sorted(firstDrag));
    QVERIFY(f.editor.project.mapModified);
    f.editor.project.mapModified = false;
    // The last painted cell is remembered across strokes, which decides what the next stroke's
    // press does.
    QCOMPARE(f.canvas().lastPaintedCell(), QPoint(160, 32));

    // A second drag from the last painted cell, going up.
    f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(170, 40, true));
    f.canvas().tick(f.context(), at(170, 40, true));
    f.canvas().tick(f.context(), at(170, 10, true));
    f.canvas().releaseOnCanvas(f.context(), Qt::LeftButton);
    QCOMPARE(sorted(positionsOf(f.editor.map)), sorted(afterSecondDrag));
    QVERIFY(f.editor.project.mapModified);
}

void TestCanvasController::rightButtonErases()
{
    CanvasFixture f;
    f.place("Кирпич", {QPoint(0, 0), QPoint(32, 0), QPoint(64, 0), QPoint(96, 0)});
    f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(500, 500));
    f.canvas().releaseOnCanvas(f.context(), Qt::LeftButton);
    // A right press on an entry erases it at once and starts erase mode, which marks the map.
    f.canvas().pressOnEntry(f.context(), 0, Qt::RightButton, at(5, 5));
    QVERIFY(f.canvas().eraseMode());
    QVERIFY(f.editor.project.mapModified);
    f.editor.project.mapModified = false;
    // Indexes move down as entries go: the next two are both index 0 in turn.
    f.canvas().moveOverEntry(f.context(), 0);
    QVERIFY(f.editor.project.mapModified);
    f.canvas().moveOverEntry(f.context(), 0);
    QCOMPARE(positionsOf(f.editor.map), QList<QPoint>({QPoint(96, 0)}));
    f.canvas().releaseOnCanvas(f.context(), Qt::RightButton);
    QVERIFY(!f.canvas().eraseMode());
    // After release, moving over an entry erases nothing.
    f.canvas().moveOverEntry(f.context(), 0);
    QCOMPARE(f.editor.map.count(), 1);

    // Leaving the view ends erasing too.
    f.canvas().pressOnCanvas(f.context(), Qt::RightButton, at(500, 500));
    QVERIFY(f.canvas().eraseMode());
    // A tick with the pointer outside the view ends both erase mode and the held-button state.
    f.canvas().tick(f.context(), outside(-5, 10));
    QVERIFY(!f.canvas().eraseMode());
    QVERIFY(!f.canvas().canvasButtonDown());
    f.canvas().moveOverEntry(f.context(), 0);
    QCOMPARE(f.editor.map.count(), 1);
}

void TestCanvasController::fastStrokesLeaveNoGaps_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QList<QPoint>>("ticks");   // the pointer at each tick, the first at the press
    QTest::addColumn<QList<QPoint>>("before");
    QTest::addColumn<QList<QPoint>>("after");

    // Turns grid columns and rows into canvas points with the 32-pixel step.
    const auto cells = [](QList<QPoint> columnsAndRows) {
        for (QPoint &point : columnsAndRows)
            point *= 32;
        return columnsAndRows;
    };
    // The pointer jumps ten grid points between two ticks.
    QTest::newRow("brush along a row")
        << Qt::LeftButton << QList<QPoint>{{40, 40}, {40, 40}, {360, 40}} << QList<QPoint>{}
        << cells({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}});
    // From cell (6, 3) to cell (0, 0), the painted cells form a connected line, each one next to
    // the one before.
    QTest::newRow("brush going back up and left")
        << Qt::LeftButton << QList<QPoint>{{200, 100}, {200, 100}, {10, 20}} << QList<QPoint>{}
        << cells({{6, 3}, {5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}});
    QTest::newRow("brush steeply, each point touching the last")
        << Qt::LeftButton << QList<QPoint>{{40, 40}, {40, 40}, {100, 200}} << QList<QPoint>{}
        << cells({{1, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 5}, {3, 6}});
    // The press's own move between press and first tick counts too.
    QTest::newRow("brush from the press to the first tick")
        << Qt::LeftButton << QList<QPoint>{{40, 40}, {168, 40}} << QList<QPoint>{}
        << cells({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    // Copies at (2, 0) and (3, 0) lie on the stroke and are replaced, while (0, 1) stays. The
    // replaced ones end up among the new copies in stroke order, after the untouched copy.
    QTest::newRow("brush over copies replaces them")
        << Qt::LeftButton << QList<QPoint>{{40, 5}, {40, 5}, {140, 5}} << cells({{2, 0}, {3, 0}, {0, 1}})
        << cells({{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // The stroke reaches x = 330, cell 10, so the copy at (11, 0) and the one on row 1 survive.
    QTest::newRow("eraser along a row")
        << Qt::RightButton << QList<QPoint>{{5, 5}, {5, 5}, {330, 5}}
        << cells({{1, 0}, {2, 0}, {5, 0}, {9, 0}, {10, 0}, {11, 0}, {1, 1}}) << cells({{11, 0}, {1, 1}});
    QTest::newRow("eraser diagonally")
        << Qt::RightButton << QList<QPoint>{{10, 10}, {10, 10}, {100, 100}}
        << cells({{1, 1}, {2, 2}, {3, 3}, {1, 0}}) << cells({{1, 0}});
    // The eraser takes the copy the pointer would have been over: its place inside the cell.
    QTest::newRow("eraser between ticks in one cell's corner")
        << Qt::RightButton << QList<QPoint>{{30, 2}, {30, 2}, {190, 2}}
        << QList<QPoint>{{32, 0}, {64, 10}, {96, 0}, {128, 10}} << QList<QPoint>{{64, 10}, {128, 10}};
}

void TestCanvasController::fastStrokesLeaveNoGaps()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QList<QPoint>, ticks);
    QFETCH(QList<QPoint>, before);
    QFETCH(QList<QPoint>, after);

    CanvasFixture f;
    f.place("Кирпич", before);
    const bool brush = button == Qt::LeftButton;
    f.canvas().pressOnCanvas(f.context(), button, at(ticks.first().x(), ticks.first().y(), brush));
    // The first pointer in the row belongs to the press; only the rest are ticks.
    for (QPoint pointer : ticks.mid(1))
        f.canvas().tick(f.context(), at(pointer.x(), pointer.y(), brush));
    f.canvas().releaseOnCanvas(f.context(), button);
    // Compared unsorted, so the order of entries, and with it the order of painting, is part of
    // the result.
    QCOMPARE(positionsOf(f.editor.map), after);
    QVERIFY(f.editor.project.mapModified);

    // The stroke is one step.
    f.editor.map.history().stack().undo();
    // Sorted here, since the undo need not restore the original order.
    QCOMPARE(sorted(positionsOf(f.editor.map)), sorted(before));
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

void TestCanvasController::newCopyParksOffMapPickedOneStays()
{
    CanvasFixture f;
    f.canvas().setArmed(true);
    f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(40, 40));
    // A newly placed copy parks off the map when the pointer leaves the view, then comes back on
    // the next tick inside it.
    f.canvas().tick(f.context(), outside(3000, 40));
    QCOMPARE(f.editor.map.entry(0).position, kOffMapPosition);
    f.canvas().tick(f.context(), at(100, 70));
    QCOMPARE(f.editor.map.entry(0).position, QPoint(96, 64));
    f.canvas().releaseOnCanvas(f.context(), Qt::LeftButton);

    f.canvas().pressOnEntry(f.context(), 0, Qt::LeftButton, at(100, 70));
    f.editor.project.mapModified = false;
    f.canvas().tick(f.context(), outside(3000, 40));
    // A picked copy stays where it was when the pointer leaves, and that leaves the map
    // unmodified.
    QCOMPARE(f.editor.map.entry(0).position, QPoint(96, 64));
    QVERIFY(!f.editor.project.mapModified);
    f.canvas().tick(f.context(), at(10, 10));
    QCOMPARE(f.editor.map.entry(0).position, QPoint(0, 0));
    QVERIFY(f.editor.project.mapModified);
}

void TestCanvasController::shiftPressOnHeldMakesANewCopy()
{
    CanvasFixture f;
    f.place("Кирпич", {QPoint(0, 0)});
    f.editor.project.currentObjectName = "Малый";
    f.editor.project.currentObjectKind = "Свет";
    // The first Shift press holds the existing copy. A Shift press on the held copy then adds a
    // new copy of the current object ("[Свет]Малый"), parked off the map with its 24 × 16 icon.
    f.canvas().pressOnEntry(f.context(), 0, Qt::LeftButton, at(5, 5, true));
    QCOMPARE(f.canvas().heldObject(), 0);
    QCOMPARE(f.editor.map.count(), 1);
    f.canvas().pressOnEntry(f.context(), 0, Qt::LeftButton, at(5, 5, true));
    QCOMPARE(f.editor.map.count(), 2);
    QCOMPARE(f.canvas().heldObject(), 1);
    QVERIFY(!f.canvas().heldWasPicked());
    QCOMPARE(f.editor.map.entry(1).tag, QStringLiteral("[Свет]Малый"));
    QCOMPARE(f.editor.map.entry(1).position, kOffMapPosition);
    QCOMPARE(f.editor.map.entry(1).size(), QSize(24, 16));

    // Deleting any entry lets go of the held one.
    DeletePlacedObject(f.context(), 0);
    QCOMPARE(f.canvas().heldObject(), CanvasController::kNoObject);
}

void TestCanvasController::cursorLabels()
{
    CanvasFixture f;
    QCOMPARE(f.canvas().cursorXLabel(), QStringLiteral("Курсор \u0425:"));
    QCOMPARE(f.canvas().cursorYLabel(), QStringLiteral("Курсор \u0423:"));
    QCOMPARE(f.canvas().gridXLabel(), QStringLiteral("Сетка \u0425:"));
    QCOMPARE(f.canvas().gridYLabel(), QStringLiteral("Сетка \u0423:"));
    QSignalSpy changed(&f.canvas(), &CanvasController::labelsChanged);
    f.canvas().tick(f.context(), at(95, 40));
    f.canvas().tick(f.context(), at(95, 40));
    f.canvas().tick(f.context(), outside(-7, 3000));
    // Repeating the same position and then leaving the view change the labels only once, so
    // `labelsChanged` fires once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.canvas().cursorXLabel(), QStringLiteral("Курсор X: 95"));
    QCOMPARE(f.canvas().cursorYLabel(), QStringLiteral("Курсор Y: 40"));
    // The grid labels show the snapped point for (95, 40): (64, 32).
    QCOMPARE(f.canvas().gridXLabel(), QStringLiteral("Сетка X: 64"));
    QCOMPARE(f.canvas().gridYLabel(), QStringLiteral("Сетка Y: 32"));
}

void TestCanvasController::refreshReloadsOnlyThatObjectsCopies()
{
    CanvasFixture f;
    f.place("Кирпич", {QPoint(0, 0), QPoint(32, 0)});
    // Same name, other kind: this copy must not be reloaded and keeps its 32 × 32 size.
    AddPlacedObject(f.context(), 64, 0, "[Дверь]Кирпич");
    QImage changed(24, 16, QImage::Format_RGB888);
    changed.fill(Qt::green);
    QVERIFY(changed.save(f.iconPath("Кирпич"), "BMP"));
    f.editor.progress.show();
    f.canvas().refreshPlacedIcons(f.context(), "[Стена]", "Кирпич");
    QCOMPARE(f.editor.map.entry(0).size(), QSize(24, 16));
    // Copies of the same object share one loaded picture after the refresh.
    QCOMPARE(f.editor.map.entry(1).picture.get(), f.editor.map.entry(0).picture.get());
    QCOMPARE(f.editor.map.entry(2).size(), QSize(32, 32));
    // The refresh hides the progress display when it finishes.
    QVERIFY(!f.editor.progress.visible);
    // The reloaded icon is hit-tested at its new size.
    QCOMPARE(f.editor.map.topmostAt({28, 10}), -1);
    QCOMPARE(f.editor.map.topmostAt({20, 10}), 0);
}

void TestCanvasController::refreshOfAMissingIconFails()
{
    CanvasFixture f;
    f.place("Кирпич", {QPoint(0, 0)});
    QVERIFY(QFile::remove(f.iconPath("Кирпич")));
    f.editor.progress.show();
    try {
        f.canvas().refreshPlacedIcons(f.context(), "[Стена]", "Кирпич");
        QFAIL("refreshing a missing icon did not fail");
    } catch (const VornikError &e) {
        // The refusal names the missing icon's path. The progress display is still hidden and the
        // copy keeps its old size.
        QVERIFY(e.message().startsWith(QStringLiteral("Cannot open file \"%1\".").arg(f.iconPath("Кирпич"))));
    }
    QVERIFY(!f.editor.progress.visible);
    QCOMPARE(f.editor.map.entry(0).size(), QSize(32, 32));
}

void TestCanvasController::copiesBroughtBackShowTheRenewedIcon_data()
{
    QTest::addColumn<bool>("cleared");   // the whole map cleared, or the copy deleted
    QTest::newRow("deleted") << false;
    QTest::newRow("map cleared") << true;
}

// The icon changes in the object's window while its copy is gone; the undo brings the copy back
// with the new icon, as a copy left on the canvas shows it.
void TestCanvasController::copiesBroughtBackShowTheRenewedIcon()
{
    QFETCH(bool, cleared);
    CanvasFixture f;
    f.place("Кирпич", {QPoint(0, 0)});
    // Either way the only copy leaves the map before the icon changes, and it returns only through
    // the undo stack.
    if (cleared)
        f.editor.map.clear();
    else
        f.editor.map.remove(0);
    QCOMPARE(f.editor.map.count(), 0);
    QImage changed(24, 16, QImage::Format_RGB888);
    changed.fill(Qt::green);
    QVERIFY(changed.save(f.iconPath("Кирпич"), "BMP"));
    f.canvas().refreshPlacedIcons(f.context(), "[Стена]", "Кирпич");

    f.editor.map.history().stack().undo();
    QCOMPARE(f.editor.map.count(), 1);
    QCOMPARE(f.editor.map.entry(0).size(), QSize(24, 16));
    // The restored copy is hit-tested at the renewed 24-pixel width as well.
    QCOMPARE(f.editor.map.topmostAt({28, 10}), -1);
}

void TestCanvasController::everyChangeMarksTheMap_data()
{
    QTest::addColumn<Gesture>("gesture");

    // The map holds one wall at (64, 0) when the gesture starts.
    QTest::newRow("quick click") << Gesture([](CanvasFixture &f) {
        f.canvas().setArmed(true);
        f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(200, 200));
        f.canvas().releaseOnCanvas(f.context(), Qt::LeftButton);
    });
    QTest::newRow("Shift press") << Gesture([](CanvasFixture &f) {
        f.canvas().setArmed(true);
        f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(200, 200, true));
        f.canvas().releaseOnCanvas(f.context(), Qt::LeftButton);
    });
    QTest::newRow("Shift brush") << Gesture([](CanvasFixture &f) {
        f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(200, 200));
        f.canvas().tick(f.context(), at(200, 200, true));
        f.canvas().tick(f.context(), at(232, 200, true));
        f.canvas().releaseOnCanvas(f.context(), Qt::LeftButton);
    });
    QTest::newRow("Shift brush over a placed object") << Gesture([](CanvasFixture &f) {
        f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(200, 200));
        f.canvas().tick(f.context(), at(70, 5, true));
        f.canvas().releaseOnCanvas(f.context(), Qt::LeftButton);
    });
    QTest::newRow("dragging a placed object") << Gesture([](CanvasFixture &f) {
        f.canvas().pressOnEntry(f.context(), 0, Qt::LeftButton, at(70, 5));
        f.canvas().tick(f.context(), at(100, 40));
        f.canvas().releaseOnEntry(f.context(), 0, Qt::LeftButton, at(100, 40));
    });
    QTest::newRow("right-button erasing") << Gesture([](CanvasFixture &f) {
        f.canvas().pressOnCanvas(f.context(), Qt::RightButton, at(200, 200));
        f.canvas().moveOverEntry(f.context(), 0);
        f.canvas().releaseOnCanvas(f.context(), Qt::RightButton);
    });
    QTest::newRow("Очистить карту") << Gesture([](CanvasFixture &f) { ClearMap(f.context(), false); });
    QTest::newRow("adding an entry") << Gesture([](CanvasFixture &f) { AddPlacedObject(f.context(), 0, 0); });
    QTest::newRow("deleting an entry") << Gesture([](CanvasFixture &f) { DeletePlacedObject(f.context(), 0); });
}

void TestCanvasController::everyChangeMarksTheMap()
{
    QFETCH(Gesture, gesture);

    CanvasFixture f;
    f.editor.mapList.addSibling(0, "Карта1");
    f.editor.mapList.addSibling(0, "Карта2");
    f.place("Кирпич", {QPoint(64, 0)});
    // Saving and reloading "Карта1" gives every row the same starting point: one wall at (64, 0)
    // and an unmodified map.
    SaveMap(f.context(), "Карта1");
    f.editor.project.currentMap = "Карта1";
    f.editor.project.mapModified = false;
    LoadMap(f.context(), "Карта1");
    QCOMPARE(f.editor.map.count(), 1);
    QVERIFY(!f.editor.project.mapModified);

    gesture(f);
    QVERIFY(f.editor.project.mapModified);

    // Switching maps now offers to keep the change.
    f.editor.dialogs.yesNoAnswers = {false};
    // Choosing another map with an unsaved change must ask exactly once. The scripted "no" answers
    // it, and no unscripted dialog may be left.
    f.editor.mapList.setSelected(2);
    SelectMap(f.context());
    QCOMPARE(f.editor.dialogs.asked, QStringList({"yesno:Сохранить изменения карты?"}));
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

QTEST_GUILESS_MAIN(TestCanvasController)
#include "tst_canvas_controller.moc"
