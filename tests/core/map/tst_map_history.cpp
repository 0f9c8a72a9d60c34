/*
 * Tests the map's undo history, the QUndoStack from editor.map.history(), on top of CanvasFixture.
 * Every editing gesture or selection command pushes exactly one named step. Undoing back to the
 * saved state clears mapModified. Each map keeps its own stack when the user switches maps or
 * renames one, and a deleted map's stack is not given to a new map of the same name.
 * HistoryFixture saves and reloads three walls so that the stack and the flag start clean;
 * gestures are std::function data rows run against the fixture, and switchTo scripts the save
 * question only when the map is modified.
 */
#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/map/map_list.h"
#include "core/map/canvas_tools.h"
#include "core/map/map_operations.h"
#include "core/map/selection_commands.h"
#include "support/canvas_fixture.h"

#include <QMimeData>
#include <QUndoStack>
#include <QtTest>

#include <functional>

using namespace vornik;
using namespace vornik::test;

namespace {

using Gesture = std::function<void(CanvasFixture &)>;

// Three walls 64 apart; the expected lists below are compared in entry order.
const QList<QPoint> kSaved = {QPoint(0, 0), QPoint(64, 0), QPoint(128, 0)};

// Three walls on Карта1, saved and loaded again: the map's history starts clean. Карта2 is
// empty.
struct HistoryFixture : CanvasFixture {
    HistoryFixture()
    {
        // Item 1 is Карта1 and item 2 is Карта2, the indices that switchTo uses below.
        editor.mapList.addSibling(0, "Карта1");
        editor.mapList.addSibling(0, "Карта2");
        place("Кирпич", kSaved);
        // Saving and then loading leaves the placements made by place() out of the history, so a
        // gesture's step is the stack's only one.
        SaveMap(context(), "Карта1");
        editor.mapList.setSelected(1);
        editor.project.currentMap = "Карта1";
        LoadMap(context(), "Карта1");
    }

    QUndoStack &stack() { return editor.map.history().stack(); }
    bool modified() const { return editor.project.mapModified; }
    // Map selection, answering the save question of a modified map.
    void switchTo(int item, bool save)
    {
        // The save question is asked only for a modified map, so its answer is queued only then.
        if (modified())
            editor.dialogs.yesNoAnswers.push_back(save);
        editor.mapList.setSelected(item);
        SelectMap(context());
    }
    // A press, tick and release at the same point with the pencil armed place one copy on the 32
    // grid: {200, 200} gives 192,192 and {40, 40} gives 32,32.
    void placeByHand(QPoint pointer)
    {
        canvas().setArmed(true);
        canvas().pressOnCanvas(context(), Qt::LeftButton, at(pointer.x(), pointer.y()));
        canvas().tick(context(), at(pointer.x(), pointer.y()));
        canvas().releaseOnCanvas(context(), Qt::LeftButton);
    }
};

} // namespace

// Lets Gesture be a QTest data column.
Q_DECLARE_METATYPE(Gesture)

class TestMapHistory : public QObject {
    Q_OBJECT

private slots:
    void eachGestureIsOneStep_data();
    void eachGestureIsOneStep();
    void undoBackToTheSaveClearsTheFlag();
    void historySurvivesAMapSwitch_data();
    void historySurvivesAMapSwitch();
    void renamedMapKeepsItsHistoryDeletedMapLosesIt();
    void undoLetsGoOfTheHeldCopy();
};

void TestMapHistory::eachGestureIsOneStep_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QList<QPoint>>("after");
    QTest::addColumn<QString>("step");

    // The drag leaves the canvas at x 3000 and comes back, and it is still one step; the last
    // point, 250,200, snaps to 224,192.
    QTest::newRow("placement with its drag") << Gesture([](CanvasFixture &f) {
        f.canvas().setArmed(true);
        f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(200, 200));
        f.canvas().tick(f.context(), at(240, 200));
        f.canvas().tick(f.context(), outside(3000, 200));
        f.canvas().tick(f.context(), at(250, 200));
        f.canvas().releaseOnCanvas(f.context(), Qt::LeftButton);
    }) << (kSaved + QList<QPoint>{QPoint(224, 192)}) << "размещение";
    // A Shift press alone places one copy at 192,192, and the step is named as brush painting.
    QTest::newRow("Shift press") << Gesture([](CanvasFixture &f) {
        f.canvas().setArmed(true);
        f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(200, 200, true));
        f.canvas().releaseOnCanvas(f.context(), Qt::LeftButton);
    }) << (kSaved + QList<QPoint>{QPoint(192, 192)}) << "рисование кистью";
    // The brushed cells come after the two walls the brush did not touch; the cell over the wall
    // at 0,0 is among them instead of in its first place.
    QTest::newRow("Shift brush over a copy") << Gesture([](CanvasFixture &f) {
        f.canvas().pressOnCanvas(f.context(), Qt::LeftButton, at(10, 40));
        for (QPoint p : {QPoint(10, 40), QPoint(10, 5), QPoint(40, 5)})
            f.canvas().tick(f.context(), at(p.x(), p.y(), true));
        f.canvas().releaseOnCanvas(f.context(), Qt::LeftButton);
    }) << QList<QPoint>{QPoint(64, 0), QPoint(128, 0), QPoint(0, 32), QPoint(0, 0), QPoint(32, 0)}
       << "рисование кистью";
    // Wall 0 is dropped onto the wall at 64,0 and is gone, leaving two entries.
    QTest::newRow("drag dropped onto a copy") << Gesture([](CanvasFixture &f) {
        f.canvas().pressOnEntry(f.context(), 0, Qt::LeftButton, at(5, 5));
        f.canvas().tick(f.context(), at(40, 5));
        f.canvas().tick(f.context(), at(70, 5));
        f.canvas().releaseOnEntry(f.context(), 0, Qt::LeftButton, at(70, 5));
    }) << QList<QPoint>{QPoint(64, 0), QPoint(128, 0)} << "перемещение";
    // Entering index 1 twice erases two walls: after the wall at 64,0 goes, index 1 is the wall at
    // 128,0.
    QTest::newRow("right-drag erasing") << Gesture([](CanvasFixture &f) {
        f.canvas().pressOnCanvas(f.context(), Qt::RightButton, at(300, 300));
        f.canvas().moveOverEntry(f.context(), 1);
        f.canvas().moveOverEntry(f.context(), 1);
        f.canvas().releaseOnCanvas(f.context(), Qt::RightButton);
    }) << QList<QPoint>{QPoint(0, 0)} << "стирание";
    // Clearing all three walls is one step.
    QTest::newRow("Очистить карту") << Gesture([](CanvasFixture &f) { ClearMap(f.context(), false); })
                                    << QList<QPoint>() << "очистка карты";
    QTest::newRow("one deletion") << Gesture([](CanvasFixture &f) { DeletePlacedObject(f.context(), 1); })
                                  << QList<QPoint>{QPoint(0, 0), QPoint(128, 0)} << "удаление";

    // The commands on the selection.
    QTest::newRow("selection dragged") << Gesture([](CanvasFixture &f) {
        CanvasTools tools;
        tools.setActive(CanvasTools::Kind::Selection);
        SelectAll(f.context());
        tools.press(f.context(), 0, Qt::LeftButton, at(5, 5));
        tools.move(f.context(), 0, at(40, 5));
        tools.move(f.context(), 0, at(70, 40));
        tools.release(f.context(), 0, Qt::LeftButton, at(70, 40));
    }) << QList<QPoint>{QPoint(64, 32), QPoint(128, 32), QPoint(192, 32)} << "перемещение";
    QTest::newRow("arrow key") << Gesture([](CanvasFixture &f) {
        f.editor.map.selection().select({0, 2});
        NudgeSelection(f.context(), QPoint(0, 32));
    }) << QList<QPoint>{QPoint(0, 32), QPoint(64, 0), QPoint(128, 32)} << "сдвиг";
    // The selection given out of order still removes both walls in one step.
    QTest::newRow("Delete") << Gesture([](CanvasFixture &f) {
        f.editor.map.selection().select({2, 0});
        DeleteSelection(f.context());
    }) << QList<QPoint>{QPoint(64, 0)} << "удаление";
    // The duplicate of the wall at 64,0 lands one cell lower and to the right, at 96,32.
    QTest::newRow("Ctrl+D") << Gesture([](CanvasFixture &f) {
        f.editor.map.selection().select({1});
        DuplicateSelection(f.context());
    }) << (kSaved + QList<QPoint>{QPoint(96, 32)}) << "дублирование";
    QTest::newRow("Ctrl+X") << Gesture([](CanvasFixture &f) {
        f.editor.map.selection().select({0});
        QVERIFY(CutSelection(f.context()) != nullptr);
    }) << QList<QPoint>{QPoint(64, 0), QPoint(128, 0)} << "вырезание";
    // The copies of 0,0 and 64,0 are pasted, carried and dropped at 300,300, landing at 288,288
    // and 352,288 with their 64 spacing kept; index -1 means the press hit no entry.
    QTest::newRow("Ctrl+V carried, then dropped") << Gesture([](CanvasFixture &f) {
        CanvasTools tools;
        f.editor.map.selection().select({0, 1});
        const std::unique_ptr<QMimeData> copied = CopySelection(f.context());
        QVERIFY(PasteEntries(f.context(), *copied, QPoint(256, 256)));
        tools.carry(QPoint(256, 256));
        tools.move(f.context(), -1, at(300, 300));
        tools.press(f.context(), -1, Qt::LeftButton, at(300, 300));
        tools.release(f.context(), -1, Qt::LeftButton, at(300, 300));
        // The dropping click placed nothing of the pencil's.
        QVERIFY(!tools.carrying());
    }) << (kSaved + QList<QPoint>{QPoint(288, 288), QPoint(352, 288)}) << "вставка";
}

void TestMapHistory::eachGestureIsOneStep()
{
    QFETCH(Gesture, gesture);
    QFETCH(QList<QPoint>, after);
    QFETCH(QString, step);

    HistoryFixture f;
    // The fixture starts at the saved positions with the flag clear.
    QCOMPARE(positionsOf(f.editor.map), kSaved);
    QVERIFY(!f.modified());

    gesture(f);
    QCOMPARE(positionsOf(f.editor.map), after);
    QVERIFY(f.modified());
    QCOMPARE(f.stack().count(), 1);
    QCOMPARE(f.stack().undoText(), step);

    // Undoing the only step returns to the saved state, which clears the flag.
    f.stack().undo();
    QCOMPARE(positionsOf(f.editor.map), kSaved);
    QVERIFY(!f.modified());

    f.stack().redo();
    QCOMPARE(positionsOf(f.editor.map), after);
    QVERIFY(f.modified());

    // The entries put back answer to the pointer where they lie.
    f.stack().undo();
    // Each restored wall is found by topmostAt at its own position under its old index.
    for (int index = 0; index < kSaved.size(); ++index)
        QCOMPARE(f.editor.map.topmostAt(kSaved[index] + QPoint(3, 3)), index);
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

void TestMapHistory::undoBackToTheSaveClearsTheFlag()
{
    HistoryFixture f;
    // Saving after this placement moves the clean state to two placements... three walls plus one.
    f.placeByHand({200, 200});
    SaveMap(f.context(), "Карта1");
    QVERIFY(!f.modified());
    f.placeByHand({300, 200});
    QVERIFY(f.modified());

    // Traced from two placements past the load: undo to the save (clean), undo before it
    // (modified), redo to the save (clean), redo (modified).
    const QList<bool> modifiedAfterEach = {false, true, false, true};
    QList<bool> seen;
    for (const auto travel : {&QUndoStack::undo, &QUndoStack::undo, &QUndoStack::redo, &QUndoStack::redo}) {
        (f.stack().*travel)();
        seen << f.modified();
    }
    QCOMPARE(seen, modifiedAfterEach);
    // Three walls plus the two hand placements, all present after redoing.
    QCOMPARE(f.editor.map.count(), 5);
}

void TestMapHistory::historySurvivesAMapSwitch_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QList<QPoint>>("backOnKarta1");

    // Saved: the step is in the file and can be undone. Given up: the file is as before, and the
    // step waits to be redone.
    QTest::newRow("saved") << true << (kSaved + QList<QPoint>{QPoint(192, 192)});
    QTest::newRow("given up") << false << kSaved;
}

void TestMapHistory::historySurvivesAMapSwitch()
{
    QFETCH(bool, save);
    QFETCH(QList<QPoint>, backOnKarta1);

    HistoryFixture f;
    f.placeByHand({200, 200});
    // Карта2 is loaded with its own, empty, stack.
    f.switchTo(2, save);
    QVERIFY(f.editor.map.isEmpty());
    QVERIFY(!f.stack().canUndo());
    f.placeByHand({40, 40});
    // Switching back saves Карта2's placement and loads Карта1 from its file.
    f.switchTo(1, true);

    QCOMPARE(positionsOf(f.editor.map), backOnKarta1);
    // What was loaded matches the file, so the flag is clear.
    QVERIFY(!f.modified());
    if (save)
        f.stack().undo();
    else
        f.stack().redo();
    QCOMPARE(positionsOf(f.editor.map), save ? kSaved : kSaved + QList<QPoint>{QPoint(192, 192)});
    QVERIFY(f.modified());

    // Карта2 kept its own step too.
    f.switchTo(2, false);
    // The placement at {40, 40} on Карта2 lies at 32,32.
    QCOMPARE(positionsOf(f.editor.map), QList<QPoint>{QPoint(32, 32)});
    f.stack().undo();
    QVERIFY(f.editor.map.isEmpty());
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

void TestMapHistory::renamedMapKeepsItsHistoryDeletedMapLosesIt()
{
    HistoryFixture f;
    f.placeByHand({200, 200});
    // The answer to the rename's name prompt.
    f.editor.dialogs.inputAnswers = {"Первая"};
    RenameMap(f.context());
    // The placement is still unsaved after the rename.
    QVERIFY(f.modified());
    // Saving on the way out means no question is asked on the way back.
    f.switchTo(2, true);
    f.switchTo(1, false);
    QCOMPARE(f.editor.mapList.text(1), QStringLiteral("Первая"));
    // The renamed map still has the placement step.
    QVERIFY(f.stack().canUndo());
    f.stack().undo();
    QCOMPARE(positionsOf(f.editor.map), kSaved);

    // A new map of the deleted one's name starts with no history.
    f.editor.dialogs.yesNoAnswers = {true};
    DeleteMap(f.context());
    f.editor.dialogs.inputAnswers = {"Первая"};
    // The new map reuses the deleted map's name.
    NewMap(f.context());
    f.switchTo(f.editor.mapList.findText("Первая"), false);
    QVERIFY(f.editor.map.isEmpty());
    QVERIFY(!f.stack().canUndo());
    QVERIFY(!f.stack().canRedo());
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

void TestMapHistory::undoLetsGoOfTheHeldCopy()
{
    HistoryFixture f;
    f.placeByHand({200, 200});
    // Presses the copy just placed at 192,192, index 3, and drags it toward 300,300.
    f.canvas().pressOnEntry(f.context(), 3, Qt::LeftButton, at(200, 200));
    f.canvas().tick(f.context(), at(300, 300));
    QCOMPARE(f.canvas().heldObject(), 3);
    // After the undo the held copy is let go and entry 3 is back at 192,192.
    f.stack().undo();
    QCOMPARE(f.canvas().heldObject(), CanvasController::kNoObject);
    QCOMPARE(f.editor.map.entry(3).position, QPoint(192, 192));
    // The ticks of the drag that goes on move nothing.
    f.canvas().tick(f.context(), at(100, 100));
    QCOMPARE(f.editor.map.entry(3).position, QPoint(192, 192));
}

QTEST_GUILESS_MAIN(TestMapHistory)
#include "tst_map_history.moc"
