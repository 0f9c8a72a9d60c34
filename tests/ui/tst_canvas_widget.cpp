// The map canvas inside its scroll area: where the pointer is on the map, and whether it is over
// the part of the canvas in view, once the view is scrolled.
#include "core/map/canvas_controller.h"
#include "support/test_editor.h"
#include "ui/canvas_widget.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace vornik;

class TestCanvasWidget : public QObject {
    Q_OBJECT

private slots:
    void pointerOnAScrolledCanvas_data();
    void pointerOnAScrolledCanvas();
    void keysOnTheSelection_data();
    void keysOnTheSelection();
};

void TestCanvasWidget::pointerOnAScrolledCanvas_data()
{
    QTest::addColumn<QPoint>("scrolled");
    QTest::addColumn<QPoint>("inView");     // where the pointer is in the visible area
    QTest::addColumn<QPoint>("onMap");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("labels");   // the group "Курсор" after a tick there

    QTest::newRow("not scrolled") << QPoint(0, 0) << QPoint(10, 20) << QPoint(10, 20) << true
                                  << "Курсор X: 10|Курсор Y: 20";
    QTest::newRow("scrolled right and down") << QPoint(320, 256) << QPoint(10, 20) << QPoint(330, 276) << true
                                             << "Курсор X: 330|Курсор Y: 276";
    QTest::newRow("scrolled, pointer left of the view") << QPoint(320, 256) << QPoint(-5, 20) << QPoint(315, 276)
                                                        << false << "Курсор X: 330|Курсор Y: 276";
    QTest::newRow("scrolled, pointer below the view") << QPoint(320, 256) << QPoint(10, 205) << QPoint(330, 461)
                                                      << false << "Курсор X: 330|Курсор Y: 276";
}

void TestCanvasWidget::pointerOnAScrolledCanvas()
{
    QFETCH(QPoint, scrolled);
    QFETCH(QPoint, inView);
    QFETCH(QPoint, onMap);
    QFETCH(bool, inside);
    QFETCH(QString, labels);

    test::TestEditor editor;
    // The window that owns the canvas's scroll view, as the main window does.
    QWidget owner;
    CanvasWidget canvas(editor.context, &owner);
    QScrollArea &view = *canvas.view();
    view.resize(300, 200);
    owner.resize(view.size());
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QCOMPARE(canvas.size(), QSize(2000, 2000));
    // The view's visible area, less its scroll bars.
    QWidget &visible = *view.viewport();
    QVERIFY(visible.width() < 300 && visible.height() < 200 && visible.height() > 180);

    // A tick with the pointer over the view first, so a tick outside it shows what stays.
    view.horizontalScrollBar()->setValue(scrolled.x());
    view.verticalScrollBar()->setValue(scrolled.y());
    QCursor::setPos(visible.mapToGlobal(QPoint(10, 20)));
    canvas.tickNow();
    QCursor::setPos(visible.mapToGlobal(inView));
    const CanvasPointer pointer = canvas.pointerNow();
    QCOMPARE(pointer.position, onMap);
    QCOMPARE(pointer.inside, inside);
    canvas.tickNow();
    QCOMPARE(editor.canvas.cursorXLabel() + "|" + editor.canvas.cursorYLabel(), labels);
}

void TestCanvasWidget::keysOnTheSelection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("selected");   // the second wall is selected before the key
    QTest::addColumn<QPoint>("second");   // where the second wall is after it
    QTest::addColumn<int>("stillSelected");

    QTest::newRow("right: a grid step") << int(Qt::Key_Right) << false << true << QPoint(96, 0) << 1;
    QTest::newRow("down: a grid step") << int(Qt::Key_Down) << false << true << QPoint(64, 32) << 1;
    QTest::newRow("Shift+left: a pixel") << int(Qt::Key_Left) << true << true << QPoint(63, 0) << 1;
    QTest::newRow("Shift+up: a pixel") << int(Qt::Key_Up) << true << true << QPoint(64, -1) << 1;
    QTest::newRow("nothing selected") << int(Qt::Key_Right) << false << false << QPoint(64, 0) << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false << true << QPoint(64, 0) << 0;
}

void TestCanvasWidget::keysOnTheSelection()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(bool, selected);
    QFETCH(QPoint, second);
    QFETCH(int, stillSelected);

    test::TestEditor editor;
    QWidget owner;
    CanvasWidget canvas(editor.context, &owner);
    auto wall = std::make_shared<const QImage>(QSize(32, 32), QImage::Format_ARGB32);
    editor.map.add({0, 0}, "[Стена]Кирпич", wall);
    editor.map.add({64, 0}, "[Стена]Кирпич", wall);
    if (selected)
        editor.map.selection().select({1});
    editor.canvas.setArmed(true);
    QTest::keyClick(&canvas, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(editor.map.entry(0).position, QPoint(0, 0));
    QCOMPARE(editor.map.entry(1).position, second);
    QCOMPARE(editor.map.selection().count(), stillSelected);
    // Escape also disarms placement.
    QCOMPARE(editor.canvas.armed(), key != Qt::Key_Escape);
}

QTEST_MAIN(TestCanvasWidget)
#include "tst_canvas_widget.moc"
