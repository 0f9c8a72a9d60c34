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

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
