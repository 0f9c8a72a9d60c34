/*
 * Drives CanvasTools through scripted presses, moves and releases on a fixture map of five Кирпич
 * walls. Each case checks which entries end up selected, whether placement is armed, and that
 * selecting leaves the map untouched. Every data row of selecting is a gesture lambda run on a
 * fresh ToolsFixture, so rows share no state. The other cases check that selection indexes shift
 * with deletions and undo, and that copy and paste carry entries to another map with their offsets
 * kept. A last case checks that a paste naming an object outside the project throws and records no
 * undo step.
 */
#include "core/error/vornik_error.h"
#include "core/map/canvas_tools.h"
#include "core/map/map_document.h"
#include "core/map/map_list.h"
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

// Walls at (0, 0), (64, 0), (128, 0) and (0, 64), and a parked copy off the map.
struct ToolsFixture : CanvasFixture {
    // Index 4 is the parked copy at kOffMapPosition; the rows below expect no band, click or
    // SelectAll to pick it.
    ToolsFixture()
    {
        place("Кирпич", {QPoint(0, 0), QPoint(64, 0), QPoint(128, 0), QPoint(0, 64), kOffMapPosition});
    }

    // The rows state their expected indexes in ascending order, e.g. {0, 1} however the entries
    // were picked.
    std::vector<int> selected() const { return editor.map.selection().indexes(); }
    void click(int entry, QPoint point, Qt::MouseButton button = Qt::LeftButton, bool control = false)
    {
        // Press and release come at the same point on the given entry index, so the tool sees a
        // click with no movement; -1 stands for the empty canvas.
        const CanvasPointer pointer{point, true, false, control};
        tools.press(context(), entry, button, pointer);
        tools.release(context(), entry, button, pointer);
    }
    void drag(QPoint from, QPoint to, bool control = false)
    {
        // The band gesture presses on no entry (-1), makes one move and releases at the end point,
        // with control held throughout so the Ctrl rows add to the selection.
        tools.press(context(), -1, Qt::LeftButton, CanvasPointer{from, true, false, control});
        tools.move(context(), -1, CanvasPointer{to, true, false, control});
        tools.release(context(), -1, Qt::LeftButton, CanvasPointer{to, true, false, control});
    }

    // Each fixture owns its tools, so an active tool or a half-done gesture cannot carry over
    // between tests.
    CanvasTools tools;
};

using ToolGesture = std::function<void(ToolsFixture &)>;

} // namespace

// Registering the type lets the gesture lambdas travel through a QTest data column and QFETCH.
Q_DECLARE_METATYPE(ToolGesture)

class TestCanvasTools : public QObject {
    Q_OBJECT

private slots:
    void selecting_data();
    void selecting();
    void selectionFollowsTheEntries();
    void clipboardAcrossMaps();
    void pasteOfAnObjectNotInTheProject();
};

void TestCanvasTools::selecting_data()
{
    QTest::addColumn<ToolGesture>("gesture");
    QTest::addColumn<std::vector<int>>("selected");
    QTest::addColumn<bool>("armed");

    const auto selectionTool = [](ToolsFixture &f) { f.tools.setActive(CanvasTools::Kind::Selection); };
    // The band from (100, 40) back to (20, 20) covers x 20–100 and y 20–40. It touches the walls
    // at (0, 0) and (64, 0) but reaches neither (128, 0) nor (0, 64), so partial overlap and a
    // right-to-left drag both count.
    QTest::newRow("band touching two") << ToolGesture([=](ToolsFixture &f) {
        selectionTool(f);
        f.drag({100, 40}, {20, 20});
    }) << std::vector<int>{0, 1} << false;
    QTest::newRow("click on a copy") << ToolGesture([=](ToolsFixture &f) {
        selectionTool(f);
        f.drag({100, 40}, {20, 20});
        f.click(2, {130, 5});
    }) << std::vector<int>{2} << false;
    // The selection goes {3}, then {1, 3}, then {0, 1, 3}; the last Ctrl+click on 3 takes it out
    // again, leaving {0, 1}.
    QTest::newRow("Ctrl+click adds and takes out") << ToolGesture([=](ToolsFixture &f) {
        selectionTool(f);
        f.click(3, {5, 70});
        f.click(1, {70, 5}, Qt::LeftButton, true);
        f.click(0, {5, 5}, Qt::LeftButton, true);
        f.click(3, {5, 70}, Qt::LeftButton, true);
    }) << std::vector<int>{0, 1} << false;
    QTest::newRow("click on the empty canvas") << ToolGesture([=](ToolsFixture &f) {
        selectionTool(f);
        f.click(0, {5, 5});
        f.click(-1, {500, 500});
    }) << std::vector<int>{} << false;
    // The Ctrl band (140, 10)–(100, 20) reaches only the wall at (128, 0), index 2, which joins
    // the earlier {3}.
    QTest::newRow("Ctrl+band adds") << ToolGesture([=](ToolsFixture &f) {
        selectionTool(f);
        f.click(3, {5, 70});
        f.drag({140, 10}, {100, 20}, true);
    }) << std::vector<int>{2, 3} << false;
    QTest::newRow("right button on a copy") << ToolGesture([=](ToolsFixture &f) {
        selectionTool(f);
        f.click(1, {70, 5}, Qt::RightButton);
    }) << std::vector<int>{1} << false;
    // On an entry already selected, a right click keeps the whole selection; the row above shows
    // that on an unselected entry it selects just that one.
    QTest::newRow("right button keeps the selection it is on") << ToolGesture([=](ToolsFixture &f) {
        selectionTool(f);
        SelectAll(f.context());
        f.click(1, {70, 5}, Qt::RightButton);
    }) << std::vector<int>{0, 1, 2, 3} << false;
    // No setActive here, so the fixture's default tool handles it. Its Ctrl band (1, 1)–(70, 70)
    // picks 0, 1 and 3, and placement is expected to be armed afterwards.
    QTest::newRow("pencil: Ctrl+band, then placement armed") << ToolGesture([](ToolsFixture &f) {
        f.drag({1, 1}, {70, 70}, true);
    }) << std::vector<int>{0, 1, 3} << true;
    QTest::newRow("Ctrl+A leaves the parked copy") << ToolGesture([](ToolsFixture &f) {
        SelectAll(f.context());
    }) << std::vector<int>{0, 1, 2, 3} << false;
    QTest::newRow("Escape") << ToolGesture([](ToolsFixture &f) {
        SelectAll(f.context());
        f.canvas().setArmed(true);
        // One cancel both empties the selection and disarms placement.
        f.tools.cancel(f.context());
    }) << std::vector<int>{} << false;
}

void TestCanvasTools::selecting()
{
    QFETCH(ToolGesture, gesture);
    QFETCH(std::vector<int>, selected);
    QFETCH(bool, armed);

    ToolsFixture f;
    gesture(f);
    QCOMPARE(f.selected(), selected);
    QCOMPARE(f.canvas().armed(), armed);
    // Selecting changes nothing on the map.
    QCOMPARE(f.editor.map.count(), 5);
    QCOMPARE(f.editor.map.entry(0).position, QPoint(0, 0));
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

void TestCanvasTools::selectionFollowsTheEntries()
{
    ToolsFixture f;
    // Deleting entry 0 shifts every later index down by one, so {1, 3} becomes {0, 2}. Deleting
    // the new entry 0, which was selected, drops it and leaves {1}.
    f.editor.map.selection().select({1, 3});
    DeletePlacedObject(f.context(), 0);
    QCOMPARE(f.selected(), std::vector<int>({0, 2}));
    DeletePlacedObject(f.context(), 0);
    QCOMPARE(f.selected(), std::vector<int>({1}));
    // The copies put back come back unselected; the one still selected keeps its copy.
    f.editor.map.history().stack().undo();
    f.editor.map.history().stack().undo();
    QCOMPARE(f.selected(), std::vector<int>({3}));
    // Position (0, 64) shows that index 3 is the same wall that stayed selected throughout.
    QCOMPARE(f.editor.map.entry(3).position, QPoint(0, 64));
}

void TestCanvasTools::clipboardAcrossMaps()
{
    ToolsFixture f;
    f.editor.mapList.addSibling(0, "Карта1");
    f.editor.mapList.addSibling(0, "Карта2");
    f.editor.project.currentMap = "Карта1";
    // The light becomes index 5, after the fixture's five walls.
    AddPlacedObject(f.context(), 200, 200, "[Свет]Малый");
    f.editor.map.selection().select({1, 5});
    const std::unique_ptr<QMimeData> copied = CopySelection(f.context());
    // There is one line per copied entry, giving tag, x and y in index order.
    QCOMPARE(copied->text(), QStringLiteral("[Стена]Кирпич 64 0\n[Свет]Малый 200 200"));

    // One scripted yes is given for a question the map switch may ask; hasUnscripted at the end
    // checks that no other dialog came up.
    f.editor.dialogs.yesNoAnswers = {true};
    f.editor.mapList.setSelected(2);
    SelectMap(f.context());
    QVERIFY(f.editor.map.isEmpty());
    QVERIFY(PasteEntries(f.context(), *copied, QPoint(32, 32)));
    f.tools.carry(QPoint(32, 32));
    // The pasted group keeps its offsets. The wall lands at (32, 32), and the light, 136 right of
    // and 200 below the wall in the source, lands at (32 + 136, 32 + 200) = (168, 232).
    f.tools.press(f.context(), -1, Qt::LeftButton, at(40, 40));
    QCOMPARE(f.editor.map.count(), 2);
    QCOMPARE(f.editor.map.entry(0).tag, QStringLiteral("[Стена]Кирпич"));
    QCOMPARE(f.editor.map.entry(0).position, QPoint(32, 32));
    QCOMPARE(f.editor.map.entry(1).tag, QStringLiteral("[Свет]Малый"));
    QCOMPARE(f.editor.map.entry(1).position, QPoint(168, 232));
    QCOMPARE(f.editor.map.entry(1).size(), QSize(24, 16));
    QCOMPARE(f.selected(), std::vector<int>({0, 1}));
    QVERIFY(f.editor.project.mapModified);
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

void TestCanvasTools::pasteOfAnObjectNotInTheProject()
{
    ToolsFixture f;
    QMimeData foreign;
    f.editor.map.selection().select({0});
    const std::unique_ptr<QMimeData> copied = CopySelection(f.context());
    // The clipboard format is taken from a real copy, so the only thing wrong with this data is
    // the second line's object, which the project lacks; even the valid first line is not placed.
    foreign.setData(copied->formats().first(), "[Стена]Кирпич 0 0\n[Враг]Чужой 32 0");
    QString refused;
    try {
        PasteEntries(f.context(), foreign, QPoint(320, 320));
    } catch (const VornikError &error) {
        refused = error.message();
    }
    QCOMPARE(refused, QStringLiteral("Вставить нельзя: объекта [Враг]Чужой нет в проекте."));
    QCOMPARE(f.editor.map.count(), 5);
    // The five placements of the fixture, and no paste.
    QCOMPARE(f.editor.map.history().stack().count(), 5);
    // No history step is left open after the throw either.
    QVERIFY(!f.editor.map.history().stepOpen());
}

QTEST_GUILESS_MAIN(TestCanvasTools)
#include "tst_canvas_tools.moc"
