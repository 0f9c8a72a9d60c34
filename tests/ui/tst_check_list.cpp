// The check list in the main window: the two menu commands, the list beside the main window, a
// double-click that shows the problem's copy, Ctrl+F5 from the pointed grid point, and what the
// status bar and the message boxes say about launches.
#include "core/checks/check_texts.h"
#include "core/catalogue/kinds.h"
#include "core/map/map_document.h"
#include "core/map/map_selection.h"
#include "core/project/editor_context.h"
#include "core/project/names.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"
#include "core/treelist/tree_list.h"
#include "launch/launch_texts.h"
#include "support/project_session.h"
#include "support/ui_driver.h"
#include "ui/canvas_widget.h"
#include "ui/check_list_window.h"
#include "ui/tmap_editor.h"

#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

// Looks up the check list window among the main window's child objects, so the tests reach the
// same window the menus show; the tests treat a null result as failure.
CheckListWindow *checkList(const TMap_Editor &main)
{
    return main.findChild<CheckListWindow *>();
}

// Collects the text of every column of a row in column order, so a whole row compares as one list:
// level, map, object, position, then the message.
QStringList rowTexts(const QTreeWidgetItem *item)
{
    QStringList texts;
    for (int column = 0; column < item->columnCount(); ++column)
        texts << item->text(column);
    return texts;
}

} // namespace

class TestCheckList : public QObject {
    Q_OBJECT

private slots:
    void menuCommandsListTheProblems_data();
    void menuCommandsListTheProblems();
    void doubleClickShowsTheCopy();
    void playFromThePointedSpot_data();
    void playFromThePointedSpot();
    void engineThatDoesNotStartIsSaid();
};

// Each row gives a menu title and an item in it; both commands must list the same two problems for
// the new project's single map.
void TestCheckList::menuCommandsListTheProblems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");

    QTest::newRow("map") << "Карта" << "Проверить карту";
    QTest::newRow("game") << "Игра" << "Проверить игру";
}

// The new project's empty map has no player and no zone; the list shows both and stays open
// beside a main window that goes on working.
void TestCheckList::menuCommandsListTheProblems()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    ProjectSession session;
    TMap_Editor &main = session.main();
    // The list window exists from the start and stays hidden until a check is run.
    QVERIFY(checkList(main) != nullptr);
    QVERIFY(!checkList(main)->isVisible());

    QVERIFY(chooseMenuItem(&main, menu, item));

    CheckListWindow *list = checkList(main);
    QVERIFY(list->isVisible());
    QVERIFY(!list->isModal());
    QVERIFY(main.isEnabled());
    // Both problems belong to the map, not to a copy, so the object and position columns stay
    // empty; the problem that stops the game comes first.
    QCOMPARE(list->list()->topLevelItemCount(), 2);
    QCOMPARE(rowTexts(list->list()->topLevelItem(0)),
             QStringList({"Игра не запустится", "Первая", "", "", check_texts::noPlayer()}));
    QCOMPARE(rowTexts(list->list()->topLevelItem(1)), QStringList({"Ошибка", "Первая", "", "", check_texts::noZone()}));
    QCOMPARE(main.statusBar()->currentMessage(), check_texts::foundCount(2));
    QVERIFY(!session.dialogs.hasUnscripted());
}

// A copy far down another map: the double-click selects that map and scrolls the canvas to it.
void TestCheckList::doubleClickShowsTheCopy()
{
    ProjectSession session;
    TMap_Editor &main = session.main();
    session.add(kinds::kWall, "Кирпич");
    // Answers the name prompt of "Новая карта", which creates the second map.
    session.dialogs.inputAnswers.push_back("Вторая");
    QVERIFY(chooseMenuItem(&main, "Карта", "Новая карта"));
    const QString folder = main.context().project.projectFolder;
    // Writes the map file directly, bypassing the editor, with two identical copies at the same
    // point, so the game check has a copy-on-copy remark to report on that map.
    WriteFileBytes(MapFilePath(folder, "Вторая"),
                   "2000\r\n2000\r\n1\r\n" + EncodeCp1251("[Стена]Кирпич 1600 1600\r\n[Стена]Кирпич 1600 1600\r\n"));
    QVERIFY(chooseMenuItem(&main, "Игра", "Проверить игру"));

    QTreeWidget *rows = checkList(main)->list();
    QTreeWidgetItem *copyRow = nullptr;
    // Scans every row for the same-point message in column 4; if several match, the last one is
    // used.
    for (int row = 0; row < rows->topLevelItemCount(); ++row)
        if (rows->topLevelItem(row)->text(4) == check_texts::samePoint())
            copyRow = rows->topLevelItem(row);
    QVERIFY(copyRow != nullptr);
    QCOMPARE(rowTexts(copyRow), QStringList({"Замечание", "Вторая", "[Стена]Кирпич", "1600, 1600", check_texts::samePoint()}));
    rows->scrollToItem(copyRow);
    const QPoint at = rows->visualItemRect(copyRow).center();
    // A single click comes first, as it would from a real user before the double-click on the same
    // row.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(main.context().project.currentMap, QString("Вторая"));
    const QScrollArea *view = main.canvas()->view();
    // The part of the canvas in view, built from the scroll bar values and the viewport size.
    const QRect shown(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value(),
                      view->viewport()->width(), view->viewport()->height());
    QVERIFY2(shown.contains(1600, 1600), qPrintable(QStringLiteral("%1 %2").arg(shown.x()).arg(shown.y())));
    // The double-click selects the first of the two copies, index 0.
    QCOMPARE(main.context().map.selection().indexes(), std::vector<int>{0});
    QVERIFY(!session.dialogs.hasUnscripted());
}

void TestCheckList::playFromThePointedSpot_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Ctrl+F5") << false;
    QTest::newRow("Играть отсюда") << true;
}

// Ctrl+F5 over the canvas, or "Играть отсюда" in the selection tool's context menu: the grid point
// under the pointer goes to the engine; without a player on the map nothing is asked, since the
// pointed spot places the player.
void TestCheckList::playFromThePointedSpot()
{
    QFETCH(bool, fromMenu);
    ProjectSession session;
    TMap_Editor &main = session.main();
    // The window must be active, or Ctrl+F5 sent to it reaches no shortcut.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    CanvasWidget *canvas = main.canvas();
    // Canvas pixel (100, 70) lies on grid point (96, 64) with a 32-pixel grid: 100 falls between
    // 96 and 128, and 70 between 64 and 96.
    const QPoint pointed(100, 70);
    QCursor::setPos(canvas->mapToGlobal(pointed));
    QVERIFY(canvas->pointerNow().inside);

    if (fromMenu) {
        // "Играть отсюда" is found in the selection tool's context menu, so that tool is chosen
        // before the right click.
        canvas->setTool(CanvasTools::Kind::Selection);
        QTest::mousePress(canvas, Qt::RightButton, {}, pointed);
        QTest::mouseRelease(canvas, Qt::RightButton, {}, pointed);
        QAction *here = nullptr;
        for (QAction *action : canvas->selectionMenu()->actions())
            if (action->text() == "Играть отсюда")
                here = action;
        QVERIFY(here != nullptr);
        // The popup is closed before its action is triggered directly.
        canvas->selectionMenu()->close();
        here->trigger();
    } else {
        QTest::keyClick(&main, Qt::Key_F5, Qt::ControlModifier);
    }

    // Exactly one program must start, with the start point option and the grid point as its
    // arguments.
    QCOMPARE(session.shell.started.size(), std::size_t(1));
    QCOMPARE(session.shell.started[0].arguments, QStringList({names::kStartPointOption, "96,64"}));
    QCOMPARE(session.shell.started[0].program, SystemPath(session.install.installFolder(), names::kEngine));
    const QString folder = main.context().project.projectFolder;
    QCOMPARE(main.statusBar()->currentMessage(), launch_texts::mapTestFromPointStarted("Первая", QPoint(96, 64), folder));
    // After the launch the check list carries the from-point variant of the missing player
    // message.
    QCOMPARE(checkList(main)->list()->topLevelItem(1)->text(4), check_texts::noPlayerFromPoint());
    QVERIFY(!session.dialogs.hasUnscripted());
}

void TestCheckList::engineThatDoesNotStartIsSaid()
{
    ProjectSession session;
    TMap_Editor &main = session.main();
    // The fake shell reports a failed start, so the engine never runs.
    session.shell.startFails = true;
    // Only this test's dialogs are compared; the yes answer to "start anyway" lets the launch go
    // on to the failure.
    session.dialogs.asked.clear();
    session.dialogs.yesNoAnswers.push_back(true);
    // The message bar is cleared first, so the final check shows that a failed launch posts
    // nothing there.
    main.statusBar()->clearMessage();

    QVERIFY(chooseMenuItem(&main, "Карта", "Тест карты"));

    const QString engine = SystemPath(session.install.installFolder(), names::kEngine);
    // The warning about the missing player comes first, then the message that the engine did not
    // start, in that order.
    QCOMPARE(session.dialogs.asked,
             QStringList({"yesno:" + check_texts::startAnyway({"Первая: " + check_texts::noPlayer()}),
                          "message:" + launch_texts::engineNotStarted(engine)}));
    QVERIFY(main.statusBar()->currentMessage().isEmpty());
}

QTEST_MAIN(TestCheckList)
#include "tst_check_list.moc"
