// Where the editors' windows appear: over the middle of the main window, or of the screen.
#include "widgets/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <QtTest>

using namespace vornik;

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void centred_data();
    void centred();
    void keptInsideTheScreen_data();
    void keptInsideTheScreen();
};

void TestWindowPlacement::centred_data()
{
    QTest::addColumn<bool>("hasOwner");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("overScreen");
    QTest::newRow("over a normal owner") << true << false << false;
    QTest::newRow("maximised owner not yet grown") << true << true << true;
    QTest::newRow("no owner") << false << false << true;
}

void TestWindowPlacement::centred()
{
    QFETCH(bool, hasOwner);
    QFETCH(bool, maximised);
    QFETCH(bool, overScreen);
    QWidget owner;
    owner.setGeometry(40, 60, 300, 200);
    if (maximised)
        owner.setWindowState(Qt::WindowMaximized);
    QWidget window;
    window.resize(100, 50);

    CentreOver(&window, hasOwner ? &owner : nullptr);
    const QRect area = overScreen ? window.screen()->availableGeometry() : owner.frameGeometry();
    QCOMPARE(window.pos(), area.center() - QPoint(50, 25));
    QVERIFY(!overScreen || window.pos() != owner.frameGeometry().center() - QPoint(50, 25));
}

void TestWindowPlacement::keptInsideTheScreen_data()
{
    QTest::addColumn<bool>("hasOwner");
    QTest::addColumn<bool>("ownerAtBottomRight"); // else at the top-left of the free area
    QTest::addColumn<QSize>("windowSize");        // less or more than the free area's size
    QTest::newRow("small owner at the top-left") << true << false << QSize(-100, -80);
    QTest::newRow("small owner at the bottom-right") << true << true << QSize(-100, -80);
    QTest::newRow("window taller than the screen") << true << false << QSize(-300, 120);
    QTest::newRow("window bigger than the screen, no owner") << false << false << QSize(160, 120);
}

// A centred window never hangs over the screen's edge; one bigger than the screen keeps its
// top-left corner, title bar and all, in sight.
void TestWindowPlacement::keptInsideTheScreen()
{
    QFETCH(bool, hasOwner);
    QFETCH(bool, ownerAtBottomRight);
    QFETCH(QSize, windowSize);
    QWidget owner;
    const QRect area = owner.screen()->availableGeometry();
    QRect ownerPlace(area.topLeft(), QSize(200, 150));
    if (ownerAtBottomRight)
        ownerPlace.moveBottomRight(area.bottomRight());
    owner.setGeometry(ownerPlace);
    QWidget window;
    window.resize(area.size() + windowSize);

    CentreOver(&window, hasOwner ? &owner : nullptr);
    const QRect frame = window.frameGeometry();
    QVERIFY(frame.left() >= area.left() && frame.top() >= area.top());
    if (frame.width() <= area.width())
        QVERIFY(frame.right() <= area.right());
    else
        QCOMPARE(frame.left(), area.left());
    if (frame.height() <= area.height())
        QVERIFY(frame.bottom() <= area.bottom());
    else
        QCOMPARE(frame.top(), area.top());
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
