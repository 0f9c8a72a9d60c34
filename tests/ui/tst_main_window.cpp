/*
 * Tests the main window: its state before a project exists, what each menu command does then, its
 * shortcuts and undo captions, its context menus, how clicks, keys and drags change the object
 * tree and the map list, the canvas timer following window activation, and the placement kept
 * between runs. Each test builds a window over a temporary install with fake dialogs, progress and
 * shell, and the fixture swaps the window's hooks for other windows so that they only record a
 * name. Tests find actions by menu and caption, trigger them, and compare what the fakes and the
 * recorder hold.
 */
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "core/treelist/tree_list.h"
#include "support/expected_files.h"
#include "support/fakes.h"
#include "support/temp_install.h"
#include "support/ui_driver.h"
#include "ui/canvas_widget.h"
#include "ui/tmap_editor.h"
#include "ui/tree_list_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <QAction>
#include <QDockWidget>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

// The main window with scripted dialogs and a record of which windows its commands showed.
struct MainWindowFixture {
    // The window is built in the initializer list from members declared before it, so the install
    // and the fakes already exist when it reads them.
    MainWindowFixture()
        : window(install.installFolder(), dialogs, progress, shell)
    {
        // The outer lambda takes the name by value and returns a hook that appends it to shown.
        // The hooks are replaced after the window is built, so only commands triggered later are
        // recorded, in the order they ran.
        auto record = [this](const QString &name) { return [this, name] { shown << name; }; };
        TMap_Editor::Windows &windows = window.windows();
        windows.showStartWindow = record("start");
        windows.showOptions = record("options");
        windows.showExport = record("export");
        windows.showCredits = record("credits");
        windows.showMapProperties = record("map properties");
        windows.showMenuEditor = record("menu editor");
        windows.showWinScreen = record("win screen");
        windows.showLoseScreen = record("lose screen");
    }

    TempInstall install;
    FakeDialogs dialogs;
    FakeProgress progress;
    FakeShell shell;
    // The window must stay declared after the install and the fakes that its constructor uses.
    TMap_Editor window;
    QStringList shown;
};

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startsWithoutProject();
    void commandsWithoutProject_data();
    void commandsWithoutProject();
    void contextMenus();
    void rightClickPicksTheObjectLineOnly();
    void onlyAClickSelectsAMap_data();
    void onlyAClickSelectsAMap();
    void closedCategoryStaysClosed_data();
    void closedCategoryStaysClosed();
    void canvasTimerRunsWhileActive();
    void placementRememberedBetweenRuns();
    void shortcuts_data();
    void shortcuts();
    void undoAndRedoNameTheStep();
};

void TestMainWindow::startsWithoutProject()
{
    MainWindowFixture fixture;
    // The title names no project, and the whole window stays disabled until one is opened.
    QCOMPARE(shownTitle(&fixture.window), QString("Vornik FPS v 1.1 - Проект не открыт..."));
    QVERIFY(!fixture.window.isEnabled());
    // Even with no project the tree already lists its 13 categories; index 2, the third, is "Карты
    // доступа".
    QCOMPARE(fixture.window.objectTreeView()->topLevelItemCount(), 13);
    QCOMPARE(fixture.window.objectTreeView()->topLevelItem(2)->text(0), QString("Карты доступа"));
    QCOMPARE(fixture.window.gridWidthField()->text(), QString("32"));
    QCOMPARE(fixture.window.gridHeightField()->text(), QString("32"));
    // Auto grid starts cleared while deleting on overlap starts ticked.
    QVERIFY(!fixture.window.autoGridBox()->isChecked());
    QVERIFY(fixture.window.deleteOnOverlapBox()->isChecked());
    QStringList labels;
    for (const QLabel *label : fixture.window.cursorLabels())
        labels << label->text();
    QCOMPARE(labels, QStringList({"Курсор Х:", "Курсор У:", "Сетка Х:", "Сетка У:"}));
}

void TestMainWindow::commandsWithoutProject_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    // What the command did with no project open: dialogs asked, windows shown, shell calls.
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("addresses");

    // An empty list stands for "nothing recorded" in a column.
    const QStringList none;
    // The only question is the file dialog, and the empty file answer from the test cancels it, so
    // nothing else follows.
    QTest::newRow("new project") << "Файл" << "Новый проект" << QStringList{"save:"} << none << none;
    // Opening a project hands over to the start window instead of asking anything itself.
    QTest::newRow("open project") << "Файл" << "Открыть проект" << none << QStringList{"start"} << none;
    QTest::newRow("save project") << "Файл" << "Сохранить проект" << none << none << none;
    QTest::newRow("export") << "Файл" << "Создать ЕХЕ" << none << none << none;
    // The yes/no answer is false, so the window stays open and the rest of the test can still run.
    QTest::newRow("leave") << "Файл" << "Выход" << QStringList{"yesno:Закрыть конструктор?"} << none << none;
    QTest::newRow("game test") << "Игра" << "Тест игры" << none << none << none;
    QTest::newRow("options") << "Игра" << "Свойства" << none << none << none;
    QTest::newRow("menu editor") << "Игра" << "Редактировать меню" << none << none << none;
    QTest::newRow("win screen") << "Игра" << "Окно \"Игра пройдена\"" << none << none << none;
    QTest::newRow("lose screen") << "Игра" << "Окно \"Вы проиграли\"" << none << none << none;
    QTest::newRow("map test") << "Карта" << "Тест карты" << none << none << none;
    QTest::newRow("new map") << "Карта" << "Новая карта" << none << none << none;
    QTest::newRow("delete map") << "Карта" << "Удалть карту" << none << none << none;
    QTest::newRow("map up") << "Карта" << "Переместить Вверх" << none << none << none;
    QTest::newRow("map down") << "Карта" << "Переместить Вниз" << none << none << none;
    QTest::newRow("rename map, empty list") << "Карта" << "Переименовать" << none << none << none;
    QTest::newRow("map properties") << "Карта" << "Свойства карты" << none << none << none;
    QTest::newRow("clear map") << "Карта" << "Очистить карту" << none << none << none;
    // Only the two site commands reach the shell, each opening one address.
    QTest::newRow("site") << "Конструктор" << "Сайт проекта" << none << none
                          << QStringList{"https://vornik-fps.example/"};
    QTest::newRow("forum") << "Конструктор" << "Форум конструктора" << none << none
                           << QStringList{"https://vornik-fps.example/forum/"};
    QTest::newRow("credits") << "Конструктор" << "Разработчики" << none << QStringList{"credits"} << none;
    // Help only shows a message box.
    QTest::newRow("help") << "Конструктор" << "Справка"
                          << QStringList{"message:Пока в разработке.... Трясите разрабортчиков справки... :)"} << none
                          << none;
}

void TestMainWindow::commandsWithoutProject()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, addresses);

    MainWindowFixture fixture;
    // Every row gets the same answers; rows whose command asks nothing leave them unused.
    fixture.dialogs.fileAnswers.push_back(QString());   // cancels a new project's folder choice
    fixture.dialogs.yesNoAnswers.push_back(false);      // keeps the window open
    QAction *action = fixture.window.menuAction(menu, item);
    QVERIFY2(action != nullptr, qPrintable(item));
    action->trigger();

    QCOMPARE(fixture.dialogs.asked, asked);
    QCOMPARE(fixture.shown, shown);
    QCOMPARE(fixture.shell.openedAddresses, addresses);
    // No command starts a process while no project is open.
    QVERIFY(fixture.shell.started.empty());
    // Only "Очистить карту" drives the progress banner even with no project, setting its text,
    // then showing and hiding it in that order; every other command leaves the banner untouched.
    const QStringList clearing = {"text:Очистка карты...", "show", "hide"};
    QCOMPARE(fixture.progress.calls, item == "Очистить карту" ? clearing : QStringList());
}

void TestMainWindow::shortcuts_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("keys");

    QTest::newRow("save") << "Файл" << "Сохранить проект" << "Ctrl+S";
    QTest::newRow("new") << "Файл" << "Новый проект" << "Ctrl+N";
    QTest::newRow("open") << "Файл" << "Открыть проект" << "Ctrl+O";
    QTest::newRow("map test") << "Карта" << "Тест карты" << "F5";
    QTest::newRow("game test") << "Игра" << "Тест игры" << "F6";
}

void TestMainWindow::shortcuts()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, keys);

    MainWindowFixture fixture;
    const QAction *action = fixture.window.menuAction(menu, item);
    QVERIFY2(action != nullptr, qPrintable(item));
    // toString() gives the portable text form, so the check reads the same on every platform.
    QCOMPARE(action->shortcut().toString(), keys);
}

void TestMainWindow::undoAndRedoNameTheStep()
{
    MainWindowFixture fixture;
    const QMenu *edit = nullptr;
    // Only menus directly under the menu bar are searched, so a submenu elsewhere with the same
    // title cannot match.
    for (const QMenu *menu : fixture.window.menuBar()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (menu->title() == "Правка")
            edit = menu;
    }
    QVERIFY(edit != nullptr);
    // value() returns null for a missing index instead of asserting, which lets the next check
    // report a short menu.
    QAction *undo = edit->actions().value(0);
    QAction *redo = edit->actions().value(1);
    QVERIFY(undo != nullptr && redo != nullptr);
    // Undo only has to include Ctrl+Z, while redo must have exactly these two keys in this order.
    QVERIFY(undo->shortcuts().contains(QKeySequence("Ctrl+Z")));
    QCOMPARE(redo->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    // With an empty history there is nothing to undo.
    QVERIFY(!undo->isEnabled());

    MapDocument &map = fixture.window.context().map;
    map.add({0, 0}, "[Стена]Кирпич", nullptr);
    // Each step names itself, so the undo caption changes as soon as a copy is placed.
    QCOMPARE(undo->text(), QString("Отменить размещение"));
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QVERIFY(map.isEmpty());
    // After the undo, redo carries the same step's name.
    QCOMPARE(redo->text(), QString("Повторить размещение"));
    redo->trigger();
    QCOMPARE(map.count(), 1);
}

void TestMainWindow::contextMenus()
{
    MainWindowFixture fixture;
    QStringList mapItems;
    // Separators are written as "—" so that their positions are compared along with the items.
    for (const QAction *action : fixture.window.mapListMenu()->actions())
        mapItems << (action->isSeparator() ? QString("—") : action->text());
    QCOMPARE(mapItems, QStringList({"Новая", "Удалить", "—", "Вверх", "Вниз", "—", "Переименовать", "Свойства"}));
    QStringList objectItems;
    for (const QAction *action : fixture.window.objectTreeMenu()->actions())
        objectItems << (action->isSeparator() ? QString("—") : action->text());
    QCOMPARE(objectItems, QStringList({"Добавить", "Удалить", "—", "Свойства", "—", "Найти на карте"}));
}

// The object tree's menu acts on the line under the pointer; the map list's selection stays on
// the map the canvas shows, whatever row is right-clicked.
void TestMainWindow::rightClickPicksTheObjectLineOnly()
{
    MainWindowFixture fixture;
    EditorContext &context = fixture.window.context();
    context.mapList.addSibling(0, "Первая");
    context.mapList.addSibling(0, "Вторая");
    // The second entry is made the selected map before projectOpened() so the views start from it;
    // the right-click further down targets the entry after it.
    context.mapList.setSelected(1);
    fixture.window.projectOpened();
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));

    const int walls = context.objectTree.findText("Стены");
    QMenu *menu = openContextMenu(fixture.window.objectTreeView(), walls);
    QVERIFY(menu == fixture.window.objectTreeMenu());
    menu->close();
    // A right-click on the object tree selects the line under the pointer, even a category, but
    // does not arm the canvas.
    QCOMPARE(context.objectTree.selected(), walls);
    QVERIFY(!context.canvas.armed());

    menu = openContextMenu(fixture.window.mapListView(), 2);
    QVERIFY(menu == fixture.window.mapListMenu());
    menu->close();
    // The map list's right-click left the selection on the map the canvas shows.
    QCOMPARE(context.mapList.selected(), 1);
}

void TestMainWindow::onlyAClickSelectsAMap_data()
{
    QTest::addColumn<bool>("drag");
    QTest::newRow("arrow key") << false;
    QTest::newRow("drag with the button held") << true;
}

// The map list's selection is the map the canvas shows, which "Сохранить проект" writes under the
// selected entry's name: moving the highlight by the keys or by a drag must not select another map.
void TestMainWindow::onlyAClickSelectsAMap()
{
    QFETCH(bool, drag);
    MainWindowFixture fixture;
    fixture.dialogs.fileAnswers.push_back(fixture.install.projectPath("Игра"));
    // The new project uses the first name for its map, and "Новая карта" uses the second.
    fixture.dialogs.inputAnswers = {"Первая", "Вторая"};
    fixture.window.menuAction("Файл", "Новый проект")->trigger();
    fixture.window.menuAction("Карта", "Новая карта")->trigger();
    EditorContext &context = fixture.window.context();
    QCOMPARE(context.mapList.count(), 2);
    const QString second = MapFilePath(context.project.projectFolder, "Вторая");
    // These bytes go straight into the second map's file; if saving wrote the shown map under the
    // second entry's name, the file would no longer match them.
    const QByteArray secondMap("1234\r\n567\r\n-1\r\n");
    WriteFileBytes(second, secondMap);
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));

    TreeListView *maps = fixture.window.mapListView();
    // A click does select a map, and the first one is loaded.
    QVERIFY(clickRow(maps, 1));
    QCOMPARE(context.project.currentMap, QString("Первая"));
    if (drag) {
        // The drag runs from the centre of the first map's row to the centre of the second's with
        // the button held.
        const QPoint from = maps->visualItemRect(maps->rowOf(1)).center();
        const QPoint to = maps->visualItemRect(maps->rowOf(2)).center();
        QTest::mousePress(maps->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(maps->viewport(), to);
        QTest::mouseRelease(maps->viewport(), Qt::LeftButton, {}, to);
    } else {
        maps->setFocus();
        QTest::keyClick(maps, Qt::Key_Down);
    }
    // Both the selection and the view's current row stay on the first map.
    QCOMPARE(context.mapList.selected(), 1);
    QCOMPARE(maps->currentItem(), maps->rowOf(1));

    fixture.window.menuAction("Файл", "Сохранить проект")->trigger();
    QCOMPARE(fileBytes(second), secondMap);
    QCOMPARE(fixture.dialogs.asked.filter("message:"), QStringList());
}

void TestMainWindow::closedCategoryStaysClosed_data()
{
    QTest::addColumn<bool>("byArrow");
    QTest::newRow("double click") << false;
    QTest::newRow("the arrow") << true;
}

// A category the user closed stays closed while the tree changes; the others stay open.
void TestMainWindow::closedCategoryStaysClosed()
{
    QFETCH(bool, byArrow);
    MainWindowFixture fixture;
    fixture.dialogs.fileAnswers.push_back(fixture.install.projectPath("Игра"));
    // The map name comes first, then one name for each "Добавить": Кирпич under Стены, Железная
    // under Двери, then Бетон under Стены again.
    fixture.dialogs.inputAnswers = {"Первая", "Кирпич", "Железная", "Бетон"};
    fixture.window.menuAction("Файл", "Новый проект")->trigger();
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    EditorContext &context = fixture.window.context();
    TreeListView *tree = fixture.window.objectTreeView();
    // An empty menu title finds the object tree's own "Добавить".
    QAction *add = fixture.window.menuAction(QString(), "Добавить");
    const auto addUnder = [&](const QString &category) {
        QVERIFY(clickRow(tree, context.objectTree.findText(category)));
        add->trigger();
    };
    addUnder("Стены");
    addUnder("Двери");
    QTreeWidgetItem *walls = tree->rowOf(context.objectTree.findText("Стены"));
    QVERIFY(walls->isExpanded());

    if (byArrow) {
        const QRect row = tree->visualItemRect(walls);
        // Half an indentation to the left of the row's content lands in the middle of the branch
        // arrow's column, so this click only toggles the category.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.left() - tree->indentation() / 2, row.center().y()));
    } else {
        QVERIFY(doubleClickRow(tree, context.objectTree.findText("Стены")));
    }
    QVERIFY(!tree->rowOf(context.objectTree.findText("Стены"))->isExpanded());

    addUnder("Стены");
    // Кирпич sits right after the category, so the new wall is the next entry after it.
    QCOMPARE(context.objectTree.text(context.objectTree.findText("Стены") + 2), QString("[Стена]Бетон"));
    QVERIFY(!tree->rowOf(context.objectTree.findText("Стены"))->isExpanded());
    // Двери was never closed and stays open after the tree changes.
    QVERIFY(tree->rowOf(context.objectTree.findText("Двери"))->isExpanded());
    QVERIFY(!fixture.dialogs.hasUnscripted());
}

void TestMainWindow::canvasTimerRunsWhileActive()
{
    MainWindowFixture fixture;
    fixture.window.show();
    fixture.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    // The canvas timer runs only while the main window is the active window, and stops once
    // another window takes the focus.
    QVERIFY(fixture.window.canvas()->timerRunning());

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!fixture.window.canvas()->timerRunning());

    fixture.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    QVERIFY(fixture.window.canvas()->timerRunning());
}

// Closing remembers where the window was and which panels it showed; the next run opens it there
// instead of maximised, with the map overview hidden if it was closed.
void TestMainWindow::placementRememberedBetweenRuns()
{
    const QRect placed(40, 50, 700, 500);
    TempInstall install;
    FakeDialogs dialogs;
    FakeProgress progress;
    FakeShell shell;
    {
        TMap_Editor first(install.installFolder(), dialogs, progress, shell);
        // A fresh install has no saved placement, so the window starts maximised.
        QVERIFY(first.windowState().testFlag(Qt::WindowMaximized));
        // The maximised state is cleared first, otherwise the given geometry would not be the one
        // remembered.
        first.setWindowState(Qt::WindowNoState);
        first.setGeometry(placed);
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QDockWidget *overview = first.findChild<QDockWidget *>();
        QVERIFY(overview && overview->isVisible());
        overview->close();
        // Closing asks whether to leave, and the yes answer lets the close go through.
        dialogs.yesNoAnswers.push_back(true);
        QVERIFY(first.close());
    }
    // The first window was destroyed at the end of its block, so this one is built from the same
    // install folder and reads what the first saved.
    TMap_Editor second(install.installFolder(), dialogs, progress, shell);
    QVERIFY(!second.windowState().testFlag(Qt::WindowMaximized));
    // The remembered geometry is in place before the window is shown.
    QCOMPARE(second.geometry(), placed);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QDockWidget *overview = second.findChild<QDockWidget *>();
    QVERIFY(overview && !overview->isVisible());
    QVERIFY(!dialogs.hasUnscripted());
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
