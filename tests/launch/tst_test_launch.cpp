/*
 * Tests the map and game test launches against a scripted editor: a launch rewrites the level line
 * of the project's settings file and starts the engine once, in the project folder. init gives
 * every test a fresh project holding a copy of the settings template and five maps, Карта1 to
 * Карта5, so a map test must write the current map's place in that list and a game test must write
 * 0. The cases check that the lists on disk match what the editor shows, that a modified map is
 * asked about once, and that with no map, no project or an unwritable settings file nothing
 * starts.
 */
#include "core/error/messages.h"
#include "core/map/map_list.h"
#include "core/map/map_operations.h"
#include "core/catalogue/catalogue_operations.h"
#include "core/catalogue/kinds.h"
#include "core/project/file_copies.h"
#include "core/project/paths.h"
#include "core/project/project_settings.h"
#include "core/text/text_file.h"
#include "launch/test_launch.h"
#include "support/error_of.h"
#include "support/test_editor.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace vornik;
using vornik::test::ErrorOf;

// Qt Test calls init before each test function and each data row, so no case sees the maps, files
// or recorded starts of another.
class TestTestLaunch : public QObject {
    Q_OBJECT

private slots:
    void init();

    void mapTestLevel_data();
    void mapTestLevel();
    void gameTestPlaysWholeGame();
    void listsOnDiskAreTheOnesShown_data();
    void listsOnDiskAreTheOnesShown();
    void savePrompt_data();
    void savePrompt();
    void nothingWithoutMapOrProject();
    void refusedSettingsWriteStartsNothing();

private:
    // The settings template with the level the launch must have written.
    QByteArray settingsWithLevel(int level) const;
    QByteArray settings() const { return ReadFileBytes(ProjectSettingsPath(m_folder)); }
    void checkStartedOnce() const;

    std::unique_ptr<test::TestEditor> m_editor;
    QString m_folder;
};

void TestTestLaunch::init()
{
    m_editor = std::make_unique<test::TestEditor>();
    QVERIFY(m_editor->install.isValid());
    m_folder = m_editor->openBareProject();
    // QFile::copy does not overwrite, so this needs a bare project with no settings file yet.
    QVERIFY(QFile::copy(m_editor->install.systemFile("Игра.fps"), ProjectSettingsPath(m_folder)));
    // The data rows rely on these ending up in this order, so that Карта3 is at place 3 and a map
    // test on it writes level=3.
    for (int i = 1; i <= 5; ++i)
        m_editor->mapList.addSibling(0, QStringLiteral("Карта%1").arg(i));
}

QByteArray TestTestLaunch::settingsWithLevel(int level) const
{
    QByteArray bytes = ReadFileBytes(m_editor->install.systemFile("Игра.fps"));
    // The whole line with its CRLF ends is matched, so only a line that is exactly level=0 is
    // replaced; for level 3 it becomes level=3 between the same CRLF ends.
    const QByteArray templateLevel = "\r\nlevel=0\r\n";
    if (!bytes.contains(templateLevel))
        qFatal("the settings template has no test level 0");
    return bytes.replace(templateLevel, "\r\nlevel=" + QByteArray::number(level) + "\r\n");
}

void TestTestLaunch::checkStartedOnce() const
{
    // Exactly one start: the engine under the install folder, run in the project folder, with no
    // folder opened in the shell.
    QCOMPARE(m_editor->shell.started.size(), std::size_t(1));
    QCOMPARE(m_editor->shell.started[0].program, JoinPath(m_editor->install.installFolder(), "Система/3d.exe"));
    QCOMPARE(m_editor->shell.started[0].workingFolder, m_folder);
    QVERIFY(m_editor->shell.openedFolders.isEmpty());
}

void TestTestLaunch::mapTestLevel_data()
{
    QTest::addColumn<QString>("currentMap");
    QTest::addColumn<int>("level");

    QTest::newRow("third of five") << "Карта3" << 3;
    QTest::newRow("first") << "Карта1" << 1;
    // The map is found whatever its letter case, and a map not in the list gives level 0.
    QTest::newRow("other letter case") << "кАРТА5" << 5;
    QTest::newRow("not in the list") << "Карта6" << 0;
}

void TestTestLaunch::mapTestLevel()
{
    QFETCH(QString, currentMap);
    QFETCH(int, level);
    m_editor->project.currentMap = currentMap;
    RunMapTest(m_editor->context);
    QCOMPARE(settings(), settingsWithLevel(level));
    checkStartedOnce();
    QVERIFY(m_editor->dialogs.asked.isEmpty());
}

void TestTestLaunch::gameTestPlaysWholeGame()
{
    m_editor->project.currentMap = "Карта3";
    RunMapTest(m_editor->context);
    QCOMPARE(settings(), settingsWithLevel(3));
    // Cleared so that checkStartedOnce counts only the game test's start; the game test then puts
    // level back to 0 over the 3 the map test left.
    m_editor->shell.started.clear();
    RunGameTest(m_editor->context);
    QCOMPARE(settings(), settingsWithLevel(0));
    checkStartedOnce();
}

void TestTestLaunch::listsOnDiskAreTheOnesShown_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("wholeGame");
    QTest::addColumn<QStringList>("maps");
    QTest::addColumn<int>("level");

    const QStringList five{"Карта1", "Карта2", "Карта3", "Карта4", "Карта5"};
    QTest::newRow("nothing changed") << "none" << false << five << 3;
    // Подвал is added after the five, so selecting it gives place 6; renaming Карта3 keeps it at
    // place 3, and moving it up puts it at place 2.
    QTest::newRow("map added") << "add" << false << five + QStringList{"Подвал"} << 6;
    QTest::newRow("map renamed") << "rename" << false
                                 << QStringList{"Карта1", "Карта2", "Склад", "Карта4", "Карта5"} << 3;
    QTest::newRow("map moved up") << "move" << false
                                  << QStringList{"Карта1", "Карта3", "Карта2", "Карта4", "Карта5"} << 2;
    QTest::newRow("object added, whole game") << "object" << true << five << 0;
    QTest::newRow("map added, whole game") << "add" << true << five + QStringList{"Подвал"} << 0;
}

// The engine reads the lists from disk: they must be the ones the user sees, saved or not.
void TestTestLaunch::listsOnDiskAreTheOnesShown()
{
    QFETCH(QString, change);
    QFETCH(bool, wholeGame);
    QFETCH(QStringList, maps);
    QFETCH(int, level);

    test::TestEditor &editor = *m_editor;
    // The lists as the last "Сохранить проект" left them.
    editor.mapList.save(MapListPath(m_folder));
    editor.objectTree.save(ObjectListPath(m_folder));
    // Row 3 selects Карта3, the map the unchanged row expects at level 3.
    editor.mapList.setSelected(3);
    SelectMap(editor.context);
    if (change == "add") {
        editor.dialogs.inputAnswers = {"Подвал"};
        NewMap(editor.context);
        editor.mapList.setSelected(6);
        SelectMap(editor.context);
    } else if (change == "rename") {
        editor.dialogs.inputAnswers = {"Склад"};
        RenameMap(editor.context);
    } else if (change == "move") {
        MoveMapUp(editor.context);
    } else if (change == "object") {
        editor.objectTree.setSelected(editor.objectTree.findText(FindKind("Стена")->category));
        editor.dialogs.inputAnswers = {"Кирпич"};
        AddObject(editor.context);
    }
    // Taken after the change and before the launch: the object list on disk must equal the tree as
    // shown, not the file saved above.
    const QByteArray objects = editor.objectTree.fileBytes();

    wholeGame ? RunGameTest(editor.context) : RunMapTest(editor.context);

    TreeList onDisk;
    onDisk.load(MapListPath(m_folder));
    QCOMPARE(onDisk.lines(), maps);
    QCOMPARE(ReadFileBytes(ObjectListPath(m_folder)), objects);
    QCOMPARE(settings(), settingsWithLevel(level));
    checkStartedOnce();
    QVERIFY(!editor.dialogs.hasUnscripted());
}

void TestTestLaunch::savePrompt_data()
{
    QTest::addColumn<bool>("wholeGame");
    QTest::addColumn<bool>("answer");

    QTest::newRow("map test, yes") << false << true;
    QTest::newRow("map test, no") << false << false;
    QTest::newRow("game test, yes") << true << true;
    QTest::newRow("game test, no") << true << false;
}

void TestTestLaunch::savePrompt()
{
    QFETCH(bool, wholeGame);
    QFETCH(bool, answer);

    m_editor->mapList.setSelected(2);
    m_editor->project.currentMap = "Карта2";
    m_editor->addObject("Стена", "Кирпич");
    m_editor->project.currentObjectName = "Кирпич";
    m_editor->project.currentObjectKind = "Стена";
    AddPlacedObject(m_editor->context, 64, 32);
    m_editor->project.mapModified = true;
    // One scripted answer to the save question; the map holds a wall placed at 64, 32 and is
    // marked modified, so the launch must ask.
    m_editor->dialogs.yesNoAnswers.push_back(answer);

    wholeGame ? RunGameTest(m_editor->context) : RunMapTest(m_editor->context);

    QCOMPARE(m_editor->dialogs.asked, QStringList({"yesno:Сохранить изменения карты?"}));
    // The flag is cleared whether the answer is yes or no.
    QVERIFY(!m_editor->project.mapModified);
    const QString mapFile = MapFilePath(m_folder, "Карта2");
    if (answer)
        QCOMPARE(ReadFileBytes(mapFile), QByteArray("2000\r\n2000\r\n0\r\n").append(EncodeCp1251("[Стена]Кирпич 64 32\r\n")));
    else
        QVERIFY(!QFile::exists(mapFile));
    // Карта2 is second in the list, so a map test writes level 2.
    QCOMPARE(settings(), settingsWithLevel(wholeGame ? 0 : 2));
    checkStartedOnce();

    // The changes are not asked about again when another map is selected.
    m_editor->mapList.setSelected(4);
    SelectMap(m_editor->context);
    QCOMPARE(m_editor->dialogs.asked.size(), 1);
    QCOMPARE(m_editor->project.currentMap, QString("Карта4"));
}

void TestTestLaunch::nothingWithoutMapOrProject()
{
    // init sets no current map, so this launch must neither ask about the modified map nor start
    // anything.
    m_editor->project.mapModified = true;
    RunMapTest(m_editor->context);

    m_editor->project.currentMap = "Карта1";
    // Kept because the project folder is cleared next, yet the settings file is checked
    // afterwards.
    const QString folder = m_editor->project.projectFolder;
    m_editor->project.projectFolder.clear();
    RunMapTest(m_editor->context);
    RunGameTest(m_editor->context);

    QVERIFY(m_editor->dialogs.asked.isEmpty());
    QVERIFY(m_editor->shell.started.empty());
    QVERIFY(m_editor->project.mapModified);
    QCOMPARE(ReadFileBytes(ProjectSettingsPath(folder)), ReadFileBytes(m_editor->install.systemFile("Игра.fps")));
}

void TestTestLaunch::refusedSettingsWriteStartsNothing()
{
    QVERIFY(QFile::remove(ProjectSettingsPath(m_folder)));
    // A folder under the settings file's name makes writing it fail.
    QVERIFY(QDir().mkdir(ProjectSettingsPath(m_folder)));
    m_editor->project.currentMap = "Карта1";
    // Both launches report the same write error, and neither starts the engine.
    QCOMPARE(ErrorOf([&] { RunMapTest(m_editor->context); }), messages::unableToWrite(ProjectSettingsPath(m_folder)));
    QCOMPARE(ErrorOf([&] { RunGameTest(m_editor->context); }), messages::unableToWrite(ProjectSettingsPath(m_folder)));
    QVERIFY(m_editor->shell.started.empty());
}

QTEST_MAIN(TestTestLaunch)
#include "tst_test_launch.moc"
