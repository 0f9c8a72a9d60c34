// The start window "Начало работы" among the program's real windows, driven by clicks.
#include "core/error/messages.h"
#include "core/project/new_project.h"
#include "core/project/paths.h"
#include "core/project/recent_projects.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"
#include "support/editor_windows_fixture.h"
#include "support/test_editor.h"
#include "support/ui_driver.h"
#include "ui/tmap_editor.h"
#include "ui/tnw.h"
#include "ui/tree_list_view.h"

#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

// The main window's title while a project is open; the "new over a broken first map" row expects
// it with a trailing "*".
const QString kOpenTitle = QStringLiteral("Vornik FPS v 1.1 - Игра");
// The main window's title whenever no project is open: at start, after a cancelled choice and
// after a refused new project.
const QString kNoProjectTitle = QStringLiteral("Vornik FPS v 1.1 - Проект не открыт...");

// Collects the first column of the top-level rows only, in the order shown; child rows are skipped
// and an empty view gives an empty list.
QStringList rowsOf(const TreeListView *view)
{
    QStringList rows;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        rows << view->topLevelItem(i)->text(0);
    return rows;
}

} // namespace

// The program's windows, and beside them a second editor that makes real projects on disk.
struct StartWindowFixture : EditorWindowsFixture {
    TMap_Editor &main() const { return windows.mainWindow(); }
    TNW &start() const { return windows.startWindow(); }
    // The recent list lives beside the fixture's own installation, not the maker's, so projects
    // the maker makes never enter it by themselves.
    QString recentListFile() const { return RecentProjectsPath(install.installFolder()); }

    // A project made from the templates, with one map; returns its settings file.
    QString makeProject(const QString &name)
    {
        // From the second project on, the maker is asked "Сохранить изменения проекта?" about
        // the one it made before: that one is on disk as made, so the answer is No.
        if (maker.project.isOpen())
            maker.dialogs.yesNoAnswers.push_back(false);
        // The new-project command is answered from queues: the project's folder for the file
        // choice and "Карта1" for the first map's name.
        maker.dialogs.fileAnswers.push_back(maker.install.projectPath(name));
        maker.dialogs.inputAnswers.push_back(QStringLiteral("Карта1"));
        // A failed command gives an empty path, which a caller then passes on as an entry or
        // answer.
        if (!NewProject(maker.context))
            return {};
        // The same settings-file path the start window stores in the recent list, so tests compare
        // the two directly.
        return ProjectSettingsPath(maker.install.projectPath(name));
    }

    // Writes the recent list and shows the start window again from the main menu.
    bool reshowWithRecent(const QStringList &paths)
    {
        // The list is written before the window is shown again, so the new showing reads these
        // paths rather than what it read at start.
        WriteTextLines(recentListFile(), paths);
        // Closed first, so that the menu command has to show it anew and read the list again.
        start().close();
        return chooseMenuItem(&main(), QStringLiteral("Файл"), QStringLiteral("Открыть проект"))
               && QTest::qWaitForWindowExposed(&start());
    }

    void verifyOpened(const QString &settingsFile) const
    {
        QVERIFY(main().isEnabled());
        QCOMPARE(shownTitle(&main()), kOpenTitle);
        QVERIFY(!start().isVisible());
        // Both sides are cleaned so that a trailing separator or a "." in either path does not
        // fail the comparison.
        QCOMPARE(QDir::cleanPath(main().context().project.projectFolder), QDir::cleanPath(DirectoryPart(settingsFile)));
        QCOMPARE(rowsOf(main().mapListView()), QStringList({"Карта1"}));
        // Only contains, since other projects may already be in the list.
        QVERIFY(ReadTextLines(recentListFile()).contains(settingsFile));
        QVERIFY(!dialogs.hasUnscripted());
    }

    // A second editor with its own dialogs and install: what it is asked while making projects
    // never shows up in the fixture's dialogs.asked.
    TestEditor maker;
};

class TestStartWindow : public QObject {
    Q_OBJECT

private slots:
    void shownAtStartOverDisabledMain();
    void shownPrunesRecentList();
    void unreadableRecentList();
    void openProjectButton();
    void openProjectCancelled();
    void newProjectButton();
    void doubleClickOpensEntry();
    void doubleClickOnProjectWithoutLists();
    void failedProjectCommandLeavesAUsableWindow_data();
    void failedProjectCommandLeavesAUsableWindow();
    void removeFromContextMenu();
    void closedWithoutProject();
};

void TestStartWindow::shownAtStartOverDisabledMain()
{
    StartWindowFixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.start()));
    QCOMPARE(fixture.start().windowTitle(), QString("Начало работы"));
    QVERIFY(fixture.start().isEnabled());
    QVERIFY(!fixture.main().isEnabled());
    // The main window is disabled and titled as having no project until the start window opens
    // one.
    QCOMPARE(shownTitle(&fixture.main()), kNoProjectTitle);
    // Left to right, as the window shows them.
    QVERIFY(fixture.start().openButton()->geometry().right() < fixture.start().newButton()->geometry().left());
}

void TestStartWindow::shownPrunesRecentList()
{
    StartWindowFixture fixture;
    const QString kept = fixture.makeProject("Есть");
    const QString gone = fixture.install.projectPath("Нет") + "/Игра.fps";
    // The missing project is listed twice around the real one; both copies must go.
    QVERIFY(fixture.reshowWithRecent({gone, kept, gone}));

    QCOMPARE(rowsOf(fixture.start().recentView()), QStringList({kept}));
    // The list is rewritten, not only filtered on screen: one CP1251 line ending in CRLF, e.g. the
    // bytes of kept followed by "\r\n", with nothing left of gone.
    QCOMPARE(ReadFileBytes(fixture.recentListFile()), EncodeCp1251(kept + "\r\n"));
}

void TestStartWindow::unreadableRecentList()
{
    StartWindowFixture fixture;
    QVERIFY(fixture.reshowWithRecent({fixture.makeProject("Старая")}));
    // Removed after the list has been shown once, so the next showing finds no file to read.
    QVERIFY(QFile::remove(fixture.recentListFile()));
    fixture.start().close();
    QVERIFY(chooseMenuItem(&fixture.main(), "Файл", "Открыть проект"));

    const QStringList messages = fixture.dialogs.asked.filter("message:");
    QCOMPARE(messages.size(), 1);
    // Only the start is compared: the message for an empty reason is a prefix of the real one,
    // which adds the cause after it.
    QVERIFY2(messages[0].startsWith("message:" + messages::cannotOpenFile(fixture.recentListFile(), QString())),
             qPrintable(messages[0]));
    QVERIFY(fixture.start().isVisible());
    // The window still comes up, with an empty list instead of the old entry.
    QCOMPARE(rowsOf(fixture.start().recentView()), QStringList());

    // The next project opened writes the list again.
    const QString folder = fixture.install.projectPath("Новая");
    fixture.dialogs.fileAnswers.push_back(folder);
    fixture.dialogs.inputAnswers.push_back("Карта1");
    QTest::mouseClick(fixture.start().newButton(), Qt::LeftButton);
    // The list file is created anew holding only the new project's settings file.
    QCOMPARE(ReadTextLines(fixture.recentListFile()), QStringList({ProjectSettingsPath(folder)}));
}

void TestStartWindow::openProjectButton()
{
    StartWindowFixture fixture;
    const QString project = fixture.makeProject("Игра один");
    fixture.dialogs.fileAnswers.push_back(project);
    QTest::mouseClick(fixture.start().openButton(), Qt::LeftButton);

    // Exactly one box was asked for: the open choice with the project-file filter; the maker's own
    // boxes are not counted here.
    QCOMPARE(fixture.dialogs.asked, QStringList({"open:Файлы проекта|*.fps"}));
    fixture.verifyOpened(project);
    QCOMPARE(ReadTextLines(fixture.recentListFile()), QStringList({project}));
}

void TestStartWindow::openProjectCancelled()
{
    StartWindowFixture fixture;
    // An empty file answer stands for the user cancelling the choice.
    fixture.dialogs.fileAnswers.push_back(QString());
    QTest::mouseClick(fixture.start().openButton(), Qt::LeftButton);

    QVERIFY(fixture.start().isVisible());
    QVERIFY(!fixture.main().isEnabled());
    QCOMPARE(shownTitle(&fixture.main()), kNoProjectTitle);
}

void TestStartWindow::newProjectButton()
{
    StartWindowFixture fixture;
    const QString folder = fixture.install.projectPath("Новая игра");
    fixture.dialogs.fileAnswers.push_back(folder);
    fixture.dialogs.inputAnswers.push_back("Карта1");
    QTest::mouseClick(fixture.start().newButton(), Qt::LeftButton);

    // The first box is the folder choice, a save box with no filter; the map-name prompt comes
    // after it.
    QCOMPARE(fixture.dialogs.asked.first(), QString("save:"));
    QVERIFY(QFile::exists(MapFilePath(folder, "Карта1")));
    fixture.verifyOpened(ProjectSettingsPath(folder));
    QCOMPARE(ReadTextLines(fixture.recentListFile()), QStringList({ProjectSettingsPath(folder)}));
}

void TestStartWindow::doubleClickOpensEntry()
{
    StartWindowFixture fixture;
    const QString first = fixture.makeProject("Первая");
    const QString second = fixture.makeProject("Вторая");
    QVERIFY(fixture.reshowWithRecent({first, second}));

    // Rows are counted from 1 here: with the list {first, second}, row 2 is the second project.
    QVERIFY(doubleClickRow(fixture.start().recentView(), 2));
    fixture.verifyOpened(second);
    // Opening from the list needs no box at all, not even the file choice.
    QVERIFY(fixture.dialogs.asked.isEmpty());
    // Opening an entry already in the list neither moves nor duplicates it.
    QCOMPARE(ReadTextLines(fixture.recentListFile()), QStringList({first, second}));
}

void TestStartWindow::doubleClickOnProjectWithoutLists()
{
    StartWindowFixture fixture;
    const QString broken = fixture.makeProject("Сломанная");
    // Only the map list goes; the settings file stays, so the entry is not pruned as missing.
    QVERIFY(QFile::remove(MapListPath(DirectoryPart(broken))));
    QVERIFY(fixture.reshowWithRecent({broken}));

    QVERIFY(doubleClickRow(fixture.start().recentView(), 1));
    const QStringList messages = fixture.dialogs.asked.filter("message:");
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith("message:" + messages::cannotOpenFile(MapListPath(DirectoryPart(broken)), QString())),
             qPrintable(messages[0]));
    QVERIFY(fixture.start().isVisible());
    QCOMPARE(shownTitle(&fixture.main()), kNoProjectTitle);
    // The failed open leaves the entry in the list, since its settings file still exists.
    QCOMPARE(rowsOf(fixture.start().recentView()), QStringList({broken}));
}

void TestStartWindow::failedProjectCommandLeavesAUsableWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<bool>("switched");
    QTest::addColumn<QString>("title");

    QTest::newRow("open, broken first map") << "open" << "Карта1" << true << kOpenTitle;
    // The new project stopped before its lists were saved: its first map is in the list on the
    // screen only, and the title says there is something to save.
    QTest::newRow("new over a broken first map") << "new" << "Карта1" << true << kOpenTitle + "*";
    // A map name with a snowflake is refused before any switch, so the main window keeps its
    // no-project state.
    QTest::newRow("new, refused map name") << "new" << "Снег❄" << false << kNoProjectTitle;
}

// Whatever fails, the window shows either the state before the command or the project it
// switched to, and then with its map list and object tree usable.
void TestStartWindow::failedProjectCommandLeavesAUsableWindow()
{
    QFETCH(QString, command);
    QFETCH(QString, mapName);
    QFETCH(bool, switched);
    QFETCH(QString, title);

    StartWindowFixture fixture;
    const QString project = fixture.makeProject("Сломанная карта");
    // The first map's file is overwritten with one line it cannot be read from, so loading it
    // fails.
    WriteFileBytes(MapFilePath(DirectoryPart(project), "Карта1"), "ширина\r\n");
    if (command == "open") {
        fixture.dialogs.fileAnswers.push_back(project);
        QTest::mouseClick(fixture.start().openButton(), Qt::LeftButton);
    } else {
        // The new command is given the folder of the broken project, not its settings file, so it
        // makes its project over that map.
        fixture.dialogs.fileAnswers.push_back(DirectoryPart(project));
        fixture.dialogs.inputAnswers.push_back(mapName);
        QTest::mouseClick(fixture.start().newButton(), Qt::LeftButton);
    }

    // Each failure is reported by exactly one message box.
    QCOMPARE(fixture.dialogs.asked.filter("message:").size(), 1);
    QVERIFY(!fixture.dialogs.hasUnscripted());
    TMap_Editor &main = fixture.main();
    // A switched window must be wholly usable: enabled, with its map list and object tree enabled
    // and the start window hidden.
    if (switched) {
        QCOMPARE(shownTitle(&main), title);
        QVERIFY(main.isEnabled());
        QVERIFY(main.mapListView()->isEnabled());
        QVERIFY(main.objectTreeView()->isEnabled());
        QVERIFY(!fixture.start().isVisible());
        QCOMPARE(rowsOf(main.mapListView()), QStringList({"Карта1"}));
    } else {
        QCOMPARE(shownTitle(&main), title);
        QVERIFY(!main.context().project.isOpen());
        QVERIFY(fixture.start().isVisible());
        QVERIFY(!main.mapListView()->isEnabled());
    }
}

void TestStartWindow::removeFromContextMenu()
{
    StartWindowFixture fixture;
    const QString first = fixture.makeProject("Первая");
    const QString second = fixture.makeProject("Вторая");
    QVERIFY(fixture.reshowWithRecent({first, second}));

    TreeListView *recent = fixture.start().recentView();
    QVERIFY(clickRow(recent, 1));
    // Row 1 is selected by a click first, then its context menu is opened on the same row.
    QMenu *menu = openContextMenu(recent, 1);
    QVERIFY(menu != nullptr);
    // The menu holds the single "Удалить" action.
    QCOMPARE(menu->actions().size(), 1);
    QVERIFY(clickMenuItem(menu, "Удалить"));

    // Both the file and the view lose the first entry, e.g. {first, second} becomes {second}.
    QCOMPARE(ReadTextLines(fixture.recentListFile()), QStringList({second}));
    QCOMPARE(rowsOf(recent), QStringList({second}));
    QVERIFY(fixture.start().isVisible());
    // The project itself stays on disk.
    QVERIFY(QFile::exists(first));
}

void TestStartWindow::closedWithoutProject()
{
    StartWindowFixture fixture;
    // Closed without choosing anything: the main window must become enabled, still with no project
    // and without any box asked.
    fixture.start().close();

    QVERIFY(!fixture.start().isVisible());
    QVERIFY(fixture.main().isEnabled());
    QCOMPARE(shownTitle(&fixture.main()), kNoProjectTitle);
    QVERIFY(!fixture.main().context().project.isOpen());
    QVERIFY(fixture.dialogs.asked.isEmpty());
}

QTEST_MAIN(TestStartWindow)
#include "tst_start_window.moc"
