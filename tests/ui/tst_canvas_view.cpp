// The canvas at a zoom: where a pointer lands on the map and what a press there reaches, the zoom
// about the pointer, the grid lines and the placement preview as drawn, panning, the view
// scrolling under a drag near its edge, the overview, and the zoom remembered per project.
#include "core/map/canvas_zoom_setting.h"
#include "core/map/map_document.h"
#include "core/project/new_project.h"
#include "core/project/open_project_file.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "support/canvas_fixture.h"
#include "support/fakes.h"
#include "support/temp_install.h"
#include "ui/canvas_widget.h"
#include "ui/map_overview.h"
#include "ui/tmap_editor.h"

#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

Q_DECLARE_METATYPE(vornik::ViewTransform)

namespace {

const QSize kViewSize(300, 200);

// The canvas of a fixture's project in a shown view of 300 × 200, as the main window holds it.
struct ShownCanvas {
    explicit ShownCanvas(EditorContext &context)
        : canvas(context, &owner)
    {
        canvas.view()->resize(kViewSize);
        owner.resize(kViewSize);
        owner.show();
    }

    QWidget &viewport() const { return *canvas.view()->viewport(); }
    QPoint scroll() const
    {
        return QPoint(canvas.view()->horizontalScrollBar()->value(), canvas.view()->verticalScrollBar()->value());
    }
    void scrollTo(QPoint to) const
    {
        canvas.view()->horizontalScrollBar()->setValue(to.x());
        canvas.view()->verticalScrollBar()->setValue(to.y());
    }
    // The canvas as it is drawn now.
    QImage picture()
    {
        QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
        canvas.render(&image);
        return image;
    }

    QWidget owner;
    CanvasWidget canvas;
};

// The pointer moves over the canvas with the buttons held.
void moveTo(QWidget &canvas, QPoint to, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, to, canvas.mapToGlobal(to), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
}

} // namespace

class TestCanvasView : public QObject {
    Q_OBJECT

private slots:
    void pressesAtAZoom_data();
    void pressesAtAZoom();
    void zoomKeepsThePointUnderThePointer_data();
    void zoomKeepsThePointUnderThePointer();
    void gridLines_data();
    void gridLines();
    void placementPreview();
    void middleButtonPans();
    void dragNearTheEdgeScrolls_data();
    void dragNearTheEdgeScrolls();
    void overviewClickJumps();
    void zoomRememberedPerProject();
};

void TestCanvasView::pressesAtAZoom_data()
{
    QTest::addColumn<ViewTransform>("zoom");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("inView");   // where the press is in the visible area
    QTest::addColumn<QPoint>("onMap");
    QTest::addColumn<QPoint>("gridPoint");
    QTest::addColumn<int>("hit");          // the wall the press reaches; -1 for the empty canvas

    // Walls at (64, 32) and (320, 320), 32 × 32.
    QTest::newRow("1:1 on the first") << ViewTransform() << QPoint(0, 0) << QPoint(70, 40) << QPoint(70, 40)
                                      << QPoint(64, 32) << 0;
    QTest::newRow("1:1 beside it") << ViewTransform() << QPoint(0, 0) << QPoint(97, 40) << QPoint(97, 40)
                                   << QPoint(96, 32) << -1;
    QTest::newRow("2x, scrolled") << ViewTransform(2, 1) << QPoint(100, 50) << QPoint(40, 30) << QPoint(70, 40)
                                  << QPoint(64, 32) << 0;
    QTest::newRow("2x, the wall's last pixel") << ViewTransform(2, 1) << QPoint(100, 50) << QPoint(90, 80)
                                               << QPoint(95, 65) << QPoint(64, 64) << -1;
    QTest::newRow("8x, scrolled") << ViewTransform(8, 1) << QPoint(600, 300) << QPoint(7, 7) << QPoint(75, 38)
                                  << QPoint(64, 32) << 0;
    QTest::newRow("3/2") << ViewTransform(3, 2) << QPoint(0, 0) << QPoint(143, 95) << QPoint(95, 63)
                         << QPoint(64, 32) << 0;
    QTest::newRow("2/3") << ViewTransform(2, 3) << QPoint(0, 0) << QPoint(213, 150) << QPoint(319, 225)
                         << QPoint(288, 224) << -1;
    QTest::newRow("1/2 on the second") << ViewTransform(1, 2) << QPoint(0, 0) << QPoint(165, 165)
                                       << QPoint(330, 330) << QPoint(320, 320) << 1;
    QTest::newRow("1/4 beside both") << ViewTransform(1, 4) << QPoint(0, 0) << QPoint(10, 10) << QPoint(40, 40)
                                     << QPoint(32, 32) << -1;
    QTest::newRow("1/16 on the second") << ViewTransform(1, 16) << QPoint(0, 0) << QPoint(21, 21)
                                        << QPoint(336, 336) << QPoint(320, 320) << 1;
}

void TestCanvasView::pressesAtAZoom()
{
    QFETCH(ViewTransform, zoom);
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, inView);
    QFETCH(QPoint, onMap);
    QFETCH(QPoint, gridPoint);
    QFETCH(int, hit);

    CanvasFixture fixture;
    fixture.place("Кирпич", {QPoint(64, 32), QPoint(320, 320)});
    ShownCanvas shown(fixture.context());
    shown.canvas.setZoom(zoom);
    shown.scrollTo(scroll);
    QCOMPARE(shown.scroll(), scroll);

    QCursor::setPos(shown.viewport().mapToGlobal(inView));
    const CanvasPointer pointer = shown.canvas.pointerNow();
    QCOMPARE(pointer.position, onMap);
    QVERIFY(pointer.inside);
    QCOMPARE(fixture.canvas().gridPoint(pointer.position), gridPoint);
    shown.canvas.tickNow();
    QCOMPARE(fixture.canvas().gridXLabel() + "|" + fixture.canvas().gridYLabel(),
             QString("Сетка X: %1|Сетка Y: %2").arg(gridPoint.x()).arg(gridPoint.y()));

    // A right press erases what it hits; with placement armed, a left press on the empty canvas
    // places a copy on the grid point, which its release drops there.
    const QPoint onCanvas = shown.canvas.mapFrom(&shown.viewport(), inView);
    const QList<QPoint> before = positionsOf(fixture.editor.map);
    fixture.canvas().setArmed(true);
    if (hit >= 0) {
        QTest::mousePress(&shown.canvas, Qt::RightButton, {}, onCanvas);
        QTest::mouseRelease(&shown.canvas, Qt::RightButton, {}, onCanvas);
        QList<QPoint> left = before;
        left.removeAt(hit);
        QCOMPARE(positionsOf(fixture.editor.map), left);
    } else {
        QTest::mousePress(&shown.canvas, Qt::LeftButton, {}, onCanvas);
        shown.canvas.tickNow();
        QTest::mouseRelease(&shown.canvas, Qt::LeftButton, {}, onCanvas);
        QCOMPARE(positionsOf(fixture.editor.map), before + QList<QPoint>{gridPoint});
    }
    QVERIFY(!fixture.editor.dialogs.hasUnscripted());
}

void TestCanvasView::zoomKeepsThePointUnderThePointer_data()
{
    QTest::addColumn<ViewTransform>("from");
    QTest::addColumn<ViewTransform>("to");   // 0/0: one notch of Ctrl+wheel forward
    QTest::addColumn<QPoint>("inView");

    QTest::newRow("1:1 to 2x") << ViewTransform() << ViewTransform(2, 1) << QPoint(50, 60);
    QTest::newRow("2x to 8x") << ViewTransform(2, 1) << ViewTransform(8, 1) << QPoint(250, 150);
    QTest::newRow("1:1 to 1/4") << ViewTransform() << ViewTransform(1, 4) << QPoint(120, 90);
    QTest::newRow("1/4 to 3/2") << ViewTransform(1, 4) << ViewTransform(3, 2) << QPoint(10, 180);
    QTest::newRow("Ctrl+wheel at 1:1") << ViewTransform() << ViewTransform(3, 2) << QPoint(200, 30);
    QTest::newRow("Ctrl+wheel at 1/3") << ViewTransform(1, 3) << ViewTransform(1, 2) << QPoint(33, 44);
}

void TestCanvasView::zoomKeepsThePointUnderThePointer()
{
    QFETCH(ViewTransform, from);
    QFETCH(ViewTransform, to);
    QFETCH(QPoint, inView);
    const bool byWheel = QString(QTest::currentDataTag()).startsWith("Ctrl+wheel");

    TestEditor editor;
    editor.map.setCanvasSize(QSize(4000, 3000));
    ShownCanvas shown(editor.context);
    shown.canvas.setZoom(from);
    // Somewhere in the middle, so the view can keep the point wherever it is.
    shown.canvas.centerOn(QPoint(2000, 1500));
    QCursor::setPos(shown.viewport().mapToGlobal(inView));
    const QPoint before = shown.canvas.pointerNow().position;

    if (byWheel) {
        const QPointF at = shown.canvas.mapFrom(&shown.viewport(), inView);
        QWheelEvent wheel(at, shown.canvas.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&shown.canvas, &wheel);
        QVERIFY(wheel.isAccepted());
    } else {
        shown.canvas.setZoom(to, inView);
    }
    QCOMPARE(shown.canvas.zoom().text(), to.text());
    QCOMPARE(shown.canvas.size(), to.toScreen(QSize(4000, 3000)));
    const QPoint after = shown.canvas.pointerNow().position;
    // Within what one screen pixel shows at the coarser of the two zooms.
    const int tolerance = std::max(from.denominator() / from.numerator(), to.denominator() / to.numerator()) + 1;
    QVERIFY2((after - before).manhattanLength() <= 2 * tolerance,
             qPrintable(QString("%1,%2 became %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
}

void TestCanvasView::gridLines_data()
{
    QTest::addColumn<ViewTransform>("zoom");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("1:1, step 32") << ViewTransform() << 32 << true;
    QTest::newRow("1/8, step 32: 4 pixels apart") << ViewTransform(1, 8) << 32 << true;
    QTest::newRow("1/16, step 32: 2 pixels apart") << ViewTransform(1, 16) << 32 << false;
    QTest::newRow("1/2, step 7: 3.5 pixels apart") << ViewTransform(1, 2) << 7 << false;
    QTest::newRow("2x, step 2: 4 pixels apart") << ViewTransform(2, 1) << 2 << true;
}

void TestCanvasView::gridLines()
{
    QFETCH(ViewTransform, zoom);
    QFETCH(int, step);
    QFETCH(bool, drawn);

    TestEditor editor;
    editor.canvas.setGridWidthText(QString::number(step));
    editor.canvas.setGridHeightText(QString::number(step));
    ShownCanvas shown(editor.context);
    shown.canvas.setZoom(zoom);
    const QImage plain = shown.picture();
    shown.canvas.setGridShown(true);
    const QImage withGrid = shown.picture();

    // Inside the map, away from its border: the line at the second multiple of the step and the
    // middle between the first two lines.
    const int line = zoom.toScreen(QPoint(2 * step, 0)).x();
    const int between = zoom.toScreen(QPoint(step + step / 2, 0)).x();
    const int y = withGrid.height() / 2 + 1;
    QCOMPARE(withGrid.pixel(line, y) != plain.pixel(line, y), drawn);
    QCOMPARE(withGrid.pixel(line + 1, y) == plain.pixel(line + 1, y) || !drawn || step * zoom.scale() < 2, true);
    if (between != line)
        QCOMPARE(withGrid.pixel(between, zoom.toScreen(QPoint(0, step + step / 2)).x()),
                 plain.pixel(between, zoom.toScreen(QPoint(0, step + step / 2)).x()));
}

void TestCanvasView::placementPreview()
{
    CanvasFixture fixture;
    ShownCanvas shown(fixture.context());
    shown.canvas.setZoom(ViewTransform(2, 1));
    const QImage empty = shown.picture();
    const QRect wall(QPoint(64, 64), QSize(64, 64));   // the grid point (32, 32) at 2x
    const QPoint pointer(80, 100);                     // map (40, 50), on that grid point

    // Armed: a translucent copy of the wall on the grid point under the pointer, nothing beside it.
    fixture.canvas().setArmed(true);
    moveTo(shown.canvas, pointer);
    const QImage previewed = shown.picture();
    QVERIFY(previewed.pixel(wall.center()) != empty.pixel(wall.center()));
    QCOMPARE(previewed.pixel(wall.topLeft() - QPoint(1, 1)), empty.pixel(wall.topLeft() - QPoint(1, 1)));
    QCOMPARE(previewed.pixel(wall.bottomRight() + QPoint(1, 1)), empty.pixel(wall.bottomRight() + QPoint(1, 1)));
    QVERIFY(fixture.editor.map.isEmpty());

    // Translucent: the copy placed there looks different from its preview.
    fixture.canvas().setArmed(false);
    moveTo(shown.canvas, pointer + QPoint(1, 0));
    QCOMPARE(shown.picture().pixel(wall.center()), empty.pixel(wall.center()));
    fixture.place("Кирпич", {QPoint(32, 32)});
    const QImage placed = shown.picture();
    QVERIFY(placed.pixel(wall.center()) != previewed.pixel(wall.center()));
    // Over a copy a press takes it up: armed again, no preview shows on it.
    fixture.canvas().setArmed(true);
    moveTo(shown.canvas, pointer);
    QCOMPARE(shown.picture(), placed);
}

void TestCanvasView::middleButtonPans()
{
    TestEditor editor;
    ShownCanvas shown(editor.context);
    shown.scrollTo(QPoint(500, 400));
    const QPoint from(100, 100);
    QTest::mousePress(&shown.canvas, Qt::MiddleButton, {}, from);
    const QPoint to = from - QPoint(40, -30);
    moveTo(shown.canvas, to, Qt::MiddleButton);
    QTest::mouseRelease(&shown.canvas, Qt::MiddleButton, {}, to);
    // The map follows the pointer: dragged left and down, the view shows more to the right and above.
    QCOMPARE(shown.scroll(), QPoint(540, 370));
    // Panning touches no object and no step.
    QVERIFY(editor.map.isEmpty());
    QCOMPARE(editor.map.history().stack().count(), 0);
    QVERIFY(!editor.map.history().stepOpen());
}

void TestCanvasView::dragNearTheEdgeScrolls_data()
{
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("inView");      // where the pointer goes while the new copy is held
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<bool>("parked");        // the copy waits off the map at (-32, -32)

    QTest::newRow("past the right edge, more map there") << QPoint(0, 0) << QPoint(330, 100) << true << false;
    QTest::newRow("past the bottom edge, more map there") << QPoint(600, 600) << QPoint(100, 260) << true << false;
    QTest::newRow("near the right edge, inside the view") << QPoint(0, 0) << QPoint(275, 100) << true << false;
    QTest::newRow("past the left edge of the map") << QPoint(0, 0) << QPoint(-40, 100) << false << true;
    QTest::newRow("in the middle") << QPoint(300, 300) << QPoint(150, 100) << false << false;
}

void TestCanvasView::dragNearTheEdgeScrolls()
{
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, inView);
    QFETCH(bool, scrolls);
    QFETCH(bool, parked);

    CanvasFixture fixture;
    ShownCanvas shown(fixture.context());
    shown.scrollTo(scroll);
    fixture.canvas().setArmed(true);
    const QPoint press = shown.canvas.mapFrom(&shown.viewport(), QPoint(150, 100));
    QTest::mousePress(&shown.canvas, Qt::LeftButton, {}, press);
    QCOMPARE(fixture.canvas().heldObject(), 0);

    QCursor::setPos(shown.viewport().mapToGlobal(inView));
    for (int tick = 0; tick < 5; ++tick)
        shown.canvas.tickNow();
    QCOMPARE(shown.scroll() != scroll, scrolls);
    const QPoint held = fixture.editor.map.entry(0).position;
    if (parked) {
        QCOMPARE(held, QPoint(-32, -32));
    } else {
        // On the grid point under the pointer, or under the view's edge it stands at.
        const QRect visible = shown.canvas.visibleMapArea();
        const QPoint edge(std::clamp(inView.x(), 0, shown.viewport().width() - 1),
                          std::clamp(inView.y(), 0, shown.viewport().height() - 1));
        QCOMPARE(held, fixture.canvas().gridPoint(shown.canvas.zoom().toMap(shown.canvas.mapFrom(&shown.viewport(), edge))));
        QVERIFY(visible.intersects(QRect(held, QSize(32, 32))));
    }
    QTest::mouseRelease(&shown.canvas, Qt::LeftButton, {}, shown.canvas.mapFromGlobal(QCursor::pos()));
    QCOMPARE(fixture.editor.map.count(), 1);
    // Once released the view stays put.
    const QPoint after = shown.scroll();
    shown.canvas.tickNow();
    QCOMPARE(shown.scroll(), after);
}

void TestCanvasView::overviewClickJumps()
{
    TestEditor editor;
    ShownCanvas shown(editor.context);
    MapOverview overview(shown.canvas, editor.map);
    overview.resize(200, 200);
    overview.show();
    QCOMPARE(overview.zoom().text(), QString("1/10"));

    QTest::mouseClick(&overview, Qt::LeftButton, {}, QPoint(120, 80));
    const QRect visible = shown.canvas.visibleMapArea();
    QVERIFY2((visible.center() - QPoint(1200, 800)).manhattanLength() <= 20,
             qPrintable(QString("%1,%2").arg(visible.center().x()).arg(visible.center().y())));
    // Near a corner the view goes as far as the map allows.
    QTest::mouseClick(&overview, Qt::LeftButton, {}, QPoint(199, 199));
    QCOMPARE(shown.canvas.visibleMapArea().bottomRight(), QPoint(1999, 1999));
}

void TestCanvasView::zoomRememberedPerProject()
{
    TempInstall install;
    FakeDialogs dialogs;
    FakeProgress progress;
    FakeShell shell;
    TMap_Editor window(install.installFolder(), dialogs, progress, shell);
    window.resize(900, 700);
    window.show();
    const QString first = install.projectPath("Первый");
    const QString second = install.projectPath("Второй");
    // Each project left is not saved: the zoom is remembered all the same.
    const auto leaveProject = [&] { dialogs.yesNoAnswers.push_back(false); };
    const auto makeProject = [&](const QString &folder) {
        dialogs.fileAnswers.push_back(folder);
        dialogs.inputAnswers.push_back("Карта1");
        window.runProjectCommand([&] { return NewProject(window.context()); });
        QCoreApplication::processEvents();
    };
    QAction *zoomOut = window.menuAction("Вид", "Уменьшить");
    QVERIFY(zoomOut != nullptr);
    QCOMPARE(zoomOut->shortcut(), QKeySequence(QKeySequence::ZoomOut));

    makeProject(first);
    zoomOut->trigger();
    zoomOut->trigger();
    QCOMPARE(window.canvas()->zoom().text(), QString("1/2"));
    QCOMPARE(ReadCanvasZoom(first).text(), QString("1/2"));

    leaveProject();
    makeProject(second);
    QCOMPARE(window.canvas()->zoom().text(), QString("1"));
    window.menuAction("Вид", "Увеличить")->trigger();
    QCOMPARE(window.canvas()->zoom().text(), QString("3/2"));

    leaveProject();
    window.runProjectCommand([&] { return OpenProjectFile(window.context(), ProjectSettingsPath(first)); });
    QCoreApplication::processEvents();
    QCOMPARE(window.canvas()->zoom().text(), QString("1/2"));
    leaveProject();
    window.runProjectCommand([&] { return OpenProjectFile(window.context(), ProjectSettingsPath(second)); });
    QCoreApplication::processEvents();
    QCOMPARE(window.canvas()->zoom().text(), QString("3/2"));
    // One key in the project settings file, which the game does not read.
    QVERIFY(DecodeCp1251(ReadFileBytes(ProjectSettingsPath(second))).contains("[redaktor]\r\nmasshtab=3/2\r\n"));
    QVERIFY(!dialogs.hasUnscripted());
    QVERIFY(dialogs.yesNoAnswers.empty());
}

QTEST_MAIN(TestCanvasView)
#include "tst_canvas_view.moc"
