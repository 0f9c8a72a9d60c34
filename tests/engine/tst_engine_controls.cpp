// The game's window as a player handles it: the mouse pointer is held and turns the view while a
// map is played, and is free on the menu; Tab shows the automap.
#include "engine/core/session/game_session.h"
#include "engine/platform/qt/game_window.h"
#include "support/game_font.h"
#include "support/game_project.h"

#include <QtTest>

using namespace vornik;
using namespace vornik::engine;

class TestEngineControls : public QObject {
    Q_OBJECT

private slots:
    void mouseTurnsWhilePlaying();
    void tabShowsTheAutomap();
};

void TestEngineControls::mouseTurnsWhilePlaying()
{
    test::GameProject project;
    project.drawMap("Карта1", {"#######", "#.....#", "#..P..#", "#.....#", "#######"}, project.addObjectsOfEveryKind());
    GameSession session(project.folder().toStdString(), 0, test::GameFont());
    GameWindow window(session);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QPoint middle = window.rect().center();

    // On the menu the pointer is free and moving it turns nothing.
    QTest::qWait(100);
    QVERIFY(window.cursor().shape() != Qt::BlankCursor);
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(session.screen(), GameSession::Screen::Playing);
    QTRY_COMPARE(window.cursor().shape(), Qt::BlankCursor);

    const double before = session.level()->world.player.angle;
    QTest::mouseMove(&window, middle + QPoint(60, 0));
    QTRY_VERIFY(session.level()->world.player.angle > before + 0.1);
    const double turned = session.level()->world.player.angle;
    QTest::mouseMove(&window, middle + QPoint(-30, 0));
    QTRY_VERIFY(session.level()->world.player.angle < turned - 0.05);

    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(session.screen(), GameSession::Screen::Menu);
    QTRY_VERIFY(window.cursor().shape() != Qt::BlankCursor);
    const double onTheMenu = session.level()->world.player.angle;
    QTest::mouseMove(&window, middle + QPoint(80, 0));
    QTest::qWait(100);
    QCOMPARE(session.level()->world.player.angle, onTheMenu);
}

// Tab shows and hides the automap while a map is played, rather than moving the focus.
void TestEngineControls::tabShowsTheAutomap()
{
    test::GameProject project;
    project.drawMap("Карта1", {"#####", "#.P.#", "#####"}, project.addObjectsOfEveryKind());
    GameSession session(project.folder().toStdString(), 1, test::GameFont());
    GameWindow window(session);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(session.showsAutomap());
    QVERIFY(window.hasFocus());
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(!session.showsAutomap());
}

QTEST_MAIN(TestEngineControls)
#include "tst_engine_controls.moc"
