// The drawing tools and "Найти на карте" in the main window, driven by keys, the mouse and the
// object tree's context menu.
#include "core/map/canvas_tools.h"
#include "core/map/map_document.h"
#include "core/map/map_operations.h"
#include "core/project/paths.h"
#include "core/treelist/tree_list.h"
#include "support/fakes.h"
#include "support/temp_install.h"
#include "support/ui_driver.h"
#include "ui/canvas_widget.h"
#include "ui/tmap_editor.h"
#include "ui/tree_list_view.h"

#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

// The main window on a new project "Игра" with its first map and the wall Кирпич selected in the
// tree; its icon is red with a black transparent colour, so the canvas shows plain red.
struct DrawingWindowFixture {
    // The scripted answers are queued before "Новый проект" runs: it takes the folder from
    // fileAnswers and the first input answer as the map name, and the later "Добавить" takes
    // "Кирпич" as the wall's name.
    DrawingWindowFixture()
        : window(install.installFolder(), dialogs, progress, shell)
    {
        dialogs.fileAnswers.push_back(install.projectPath("Игра"));
        dialogs.inputAnswers = {"Первая", "Кирпич"};
        window.menuAction("Файл", "Новый проект")->trigger();
        window.show();
        window.activateWindow();
        // QVERIFY in a constructor returns only from the constructor, so a failed step leaves the
        // fixture partly built while the calling test goes on to fail at its own checks.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // With the category "Стены" selected, "Добавить" (the action found under an empty menu
        // title) puts the new wall under it; the new entry is then clicked so that it, not the
        // category, is the selection.
        QVERIFY(clickRow(window.objectTreeView(), context().objectTree.findText("Стены")));
        window.menuAction(QString(), "Добавить")->trigger();
        QVERIFY(clickRow(window.objectTreeView(), context().objectTree.findText("[Стена]Кирпич")));
        QCOMPARE(context().objectTree.text(context().objectTree.selected()), QString("[Стена]Кирпич"));
        // The icon is written only after the project exists, into the object's folder; every pixel
        // but the bottom-left corner (0, 31) is red, so any inner point of a placed 32 by 32 tile
        // reads red.
        QImage icon(32, 32, QImage::Format_RGB888);
        icon.fill(Qt::red);
        icon.setPixel(0, 31, qRgb(0, 0, 0));
        QVERIFY(icon.save(JoinPath(ObjectFolderPath(context().project.projectFolder, "Кирпич"), "Иконка.bmp"), "BMP"));
    }

    EditorContext &context() { return window.context(); }
    CanvasWidget &canvas() { return *window.canvas(); }
    // Returns the first status-bar label whose text starts with "Копий"; an empty result means no
    // label reads that way, which is how a cleared count shows.
    QString copyCount() const
    {
        for (const QLabel *label : window.statusBar()->findChildren<QLabel *>()) {
            if (label->text().startsWith("Копий"))
                return label->text();
        }
        return QString();
    }

    TempInstall install;
    FakeDialogs dialogs;
    FakeProgress progress;
    FakeShell shell;
    // Members are built in declaration order, and the window's initializer uses the install folder
    // and the three fakes, so the window has to stay declared after them.
    TMap_Editor window;
};

} // namespace

// Registering the enum lets QTest store it in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(CanvasTools::Kind)

class TestDrawingOnCanvas : public QObject {
    Q_OBJECT

private slots:
    void keysChooseTheTools_data();
    void keysChooseTheTools();
    void roomDrawnWithTheMouse();
    void findOnMapFromTheTree();
    void selectionKeysBelongToTheCanvas_data();
    void selectionKeysBelongToTheCanvas();
};

void TestDrawingOnCanvas::keysChooseTheTools_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<CanvasTools::Kind>("tool");
    QTest::addColumn<QString>("caption");

    // Each row pairs a key with the tool it must choose and the caption of the checkable action
    // that must end up checked.
    QTest::newRow("R") << int(Qt::Key_R) << CanvasTools::Kind::RectangleFill << "Прямоугольник";
    QTest::newRow("O") << int(Qt::Key_O) << CanvasTools::Kind::RectangleOutline << "Контур";
    QTest::newRow("L") << int(Qt::Key_L) << CanvasTools::Kind::Line << "Линия";
}

void TestDrawingOnCanvas::keysChooseTheTools()
{
    QFETCH(int, key);
    QFETCH(CanvasTools::Kind, tool);
    QFETCH(QString, caption);

    DrawingWindowFixture f;
    // Pencil is the starting tool, so every row checks a change away from it.
    QCOMPARE(f.canvas().tools().active(), CanvasTools::Kind::Pencil);
    f.canvas().setFocus();
    QTest::keyClick(&f.canvas(), Qt::Key(key));
    QCOMPARE(f.canvas().tools().active(), tool);
    // The bar shows the tool chosen.
    QAction *checked = nullptr;
    // Only an action that is both checked and carries the row's caption counts; for the L row that
    // is "Линия".
    for (QAction *action : f.window.findChildren<QAction *>()) {
        if (action->isCheckable() && action->isChecked() && action->text() == caption)
            checked = action;
    }
    QVERIFY(checked != nullptr);
    QVERIFY(!f.dialogs.hasUnscripted());
}

void TestDrawingOnCanvas::roomDrawnWithTheMouse()
{
    DrawingWindowFixture f;
    MapDocument &map = f.context().map;
    // O chooses the outline rectangle. With the 32-pixel grid, the press at (10, 10) lies in cell
    // 0 and (100, 100) in cell 3, since 100 / 32 = 3.125, so the drag spans 4 by 4 cells.
    QTest::keyClick(&f.canvas(), Qt::Key_O);
    QTest::mousePress(&f.canvas(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&f.canvas(), QPoint(100, 100));
    // While the drag lasts the room shows see-through, and nothing is on the map yet.
    const QColor background = f.canvas().palette().color(QPalette::ToolTipBase);
    QImage shown = f.canvas().grab(QRect(0, 0, 160, 160)).toImage();
    // (16, 16) is the middle of cell (0, 0), an edge cell: during the drag it differs from both
    // the empty background and the plain red of a placed tile.
    const QColor previewed = shown.pixelColor(16, 16);
    QVERIFY(previewed != background);
    QVERIFY(previewed != QColor(Qt::red));
    // (48, 48) is the middle of cell (1, 1), one of the 2 by 2 inner cells an outline leaves
    // empty.
    QCOMPARE(shown.pixelColor(48, 48), background);   // inside the room
    QVERIFY(map.isEmpty());

    QTest::mouseRelease(&f.canvas(), Qt::LeftButton, {}, QPoint(100, 100));
    // An outline of 4 by 4 cells has 16 − 4 = 12 cells, each placed as one copy on release.
    QCOMPARE(map.count(), 12);
    shown = f.canvas().grab(QRect(0, 0, 160, 160)).toImage();
    QCOMPARE(shown.pixelColor(16, 16), QColor(Qt::red));
    // Placing marks the window as modified.
    QVERIFY(f.window.isWindowModified());

    // Ctrl+Z takes the whole room back.
    QTest::keyClick(&f.canvas(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(map.isEmpty());

    // Escape gives a drag up, and its preview goes from the screen.
    QTest::mousePress(&f.canvas(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&f.canvas(), QPoint(100, 100));
    QVERIFY(f.canvas().grab(QRect(0, 0, 160, 160)).toImage().pixelColor(16, 16) != background);
    QTest::keyClick(&f.canvas(), Qt::Key_Escape);
    QCOMPARE(f.canvas().grab(QRect(0, 0, 160, 160)).toImage().pixelColor(16, 16), background);
    // The release after Escape places nothing, because the drag was already given up.
    QTest::mouseRelease(&f.canvas(), Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(map.isEmpty());
    QVERIFY(!f.dialogs.hasUnscripted());
}

void TestDrawingOnCanvas::findOnMapFromTheTree()
{
    DrawingWindowFixture f;
    EditorContext &context = f.context();
    TreeList &tree = context.objectTree;
    context.project.currentObjectName = "Кирпич";
    // The "[Свет]Кирпич" entry shares the name but not the category, and the count of 2 shows that
    // only the two walls are counted.
    AddPlacedObject(context, 1600, 1632, "[Стена]Кирпич");
    AddPlacedObject(context, 0, 0, "[Свет]Кирпич");
    AddPlacedObject(context, 1632, 1632, "[Стена]Кирпич");
    QTRY_COMPARE(f.copyCount(), QString("Копий «Кирпич» на карте: 2"));

    // On a category the command has nothing to find.
    QMenu *menu = openContextMenu(f.window.objectTreeView(), tree.findText("Стены"));
    QVERIFY(menu != nullptr);
    QAction *find = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == "Найти на карте")
            find = action;
    }
    QVERIFY(find != nullptr);
    QVERIFY(!find->isEnabled());
    menu->close();
    // Right-clicking the category selects it, and that empties the count label.
    QTRY_COMPARE(f.copyCount(), QString());

    menu = openContextMenu(f.window.objectTreeView(), tree.findText("[Стена]Кирпич"));
    QVERIFY(menu != nullptr);
    QVERIFY(clickMenuItem(menu, "Найти на карте"));
    // The selection holds indexes 0 and 2, the two walls in the order they were added; index 1,
    // the "[Свет]" entry, is left out.
    QCOMPARE(context.map.selection().indexes(), std::vector<int>({0, 2}));
    // The first copy is in view.
    const QScrollArea &view = *f.canvas().view();
    // The visible part of the map in canvas coordinates starts at the scroll bars' values and has
    // the viewport's size; the first wall's 32 by 32 tile at (1600, 1632) must lie fully inside
    // it.
    const QRect shown(QPoint(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value()),
                      view.viewport()->size());
    QVERIFY(shown.contains(QRect(1600, 1632, 32, 32)));
    QTRY_COMPARE(f.copyCount(), QString("Копий «Кирпич» на карте: 2"));

    // Drawing more copies counts them.
    QTest::keyClick(&f.canvas(), Qt::Key_L);
    // The line tool is driven through the tools object directly rather than by mouse events. From
    // (0, 100) to (100, 100) it covers cells 0 to 3 of row 3, 4 copies, so the count goes from 2
    // to 6.
    f.canvas().tools().press(context, -1, Qt::LeftButton, CanvasPointer{QPoint(0, 100)});
    f.canvas().tools().release(context, -1, Qt::LeftButton, CanvasPointer{QPoint(100, 100)});
    QTRY_COMPARE(f.copyCount(), QString("Копий «Кирпич» на карте: 6"));
    QVERIFY(!f.dialogs.hasUnscripted());
}

QTEST_MAIN(TestDrawingOnCanvas)
#include "tst_drawing_on_canvas.moc"

void TestDrawingOnCanvas::selectionKeysBelongToTheCanvas_data()
{
    QTest::addColumn<bool>("canvasFocused");
    QTest::addColumn<int>("selected");   // after Ctrl+A
    QTest::addColumn<int>("copies");     // after Ctrl+D
    // With the canvas focused, Ctrl+A selects the 3 copies and Ctrl+D duplicates them, giving 6.
    QTest::newRow("canvas focused") << true << 3 << 6;
    // Keys pressed while the object tree has the keyboard leave the map alone.
    QTest::newRow("object tree focused") << false << 0 << 3;
}

void TestDrawingOnCanvas::selectionKeysBelongToTheCanvas()
{
    QFETCH(bool, canvasFocused);
    QFETCH(int, selected);
    QFETCH(int, copies);
    DrawingWindowFixture f;
    // The three copies fill adjacent cells 0, 1 and 2 of the top row, so none overlaps another.
    for (int x : {0, 32, 64})
        AddPlacedObject(f.context(), x, 0);
    // The cast gives both branches of the conditional the same type. On the canvas side the scroll
    // view takes the focus, not the canvas widget itself.
    QWidget *focused = canvasFocused ? static_cast<QWidget *>(f.canvas().view()) : f.window.objectTreeView();
    focused->setFocus();
    // Focus can change only after events are handled, so the check retries until it holds.
    QTRY_VERIFY(focused->hasFocus());

    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.context().map.selection().count(), selected);
    QTest::keyClick(focused, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(f.context().map.count(), copies);
    QVERIFY(!f.dialogs.hasUnscripted());
}
