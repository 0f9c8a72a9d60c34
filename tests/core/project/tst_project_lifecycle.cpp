/*
 * Drives whole project actions of the editor through a scripted test editor: creating a project
 * from the system templates, opening it, saving it, refusing or cancelling these steps, and
 * leaving the program. Each test queues the answers the dialogs will give (yes/no, file and input
 * answers). It then calls NewProject, OpenProjectFile, SaveProject, OfferToSaveProject or
 * ConfirmLeaveProgram and checks the questions asked, the editor's state and the exact bytes
 * written under the project and installation folders. The newProject and placeWall helpers build
 * the usual starting point, and EditorSnapshot captures state before and after a refused step.
 */
#include "core/catalogue/catalogue_operations.h"
#include "core/map/map_document.h"
#include "core/map/map_operations.h"
#include "core/project/file_copies.h"
#include "core/project/leave_program.h"
#include "core/project/new_project.h"
#include "core/project/open_project_file.h"
#include "core/project/paths.h"
#include "core/project/project_save.h"
#include "core/project/project_settings.h"
#include "core/project/recent_projects.h"
#include "core/project/window_title.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"
#include "support/error_of.h"
#include "support/test_editor.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

using namespace vornik;
using vornik::test::ErrorOf;

namespace {

// The bytes of a map file with no placed objects, as a new project writes it. It is compared byte
// for byte, so line endings matter.
const QByteArray kEmptyMap = "2000\r\n2000\r\n-1\r\n";

// Every file below the folder, as paths relative to it, sorted.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Only files are listed, so the empty Объекты and Треки folders are checked separately.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Ends every line, the last one included, with CRLF and encodes the text in Windows-1251, the form
// of the list files.
QByteArray crlfLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + "\r\n";
    return EncodeCp1251(text);
}

// What the editor's state looks like from outside: compared before and after a refused step.
struct EditorSnapshot {
    // A copy of the whole open-project state, taken at construction.
    OpenProject project;
    QStringList objects;
    QStringList maps;
    // One entry per placed object, as "tag x y", so both the objects and their positions are
    // compared.
    QStringList placed;
    QString title;

    explicit EditorSnapshot(const test::TestEditor &editor)
        : project(editor.project),
          objects(editor.objectTree.lines()),
          maps(editor.mapList.lines()),
          title(WindowTitle(editor.project))
    {
        for (const PlacedObject &entry : editor.map.entries())
            placed << QStringLiteral("%1 %2 %3").arg(entry.tag).arg(entry.position.x()).arg(entry.position.y());
    }
};

} // namespace

// Each test starts with a fresh TestEditor and no recent-project list, so the tests do not depend
// on each other's order.
class TestProjectLifecycle : public QObject {
    Q_OBJECT

private slots:
    void init();

    void newProjectFromTemplates();
    void newProjectOverExistingProject();
    void loseScreenFallsBackToWinScreen();
    void cancelledNewProjectKeepsEverything();
    void replacingDropsUnsavedMap_data();
    void replacingDropsUnsavedMap();
    void replacedProjectSavedIntoItsOwnFolder();

    void foldersOutsideTheCodePage_data();
    void foldersOutsideTheCodePage();
    void opensProject();
    void opensProjectWithoutMaps();
    void openingWithoutListsChangesNothing_data();
    void openingWithoutListsChangesNothing();
    void cancelledOpenDialog();

    void saveProjectSavesSelectedMap();
    void saveProjectWithoutMapsOrProject();
    void leaveProgram_data();
    void leaveProgram();
    void titleOfNoProject();

private:
    // Creates a project by "Новый проект" with the first map named mapName; answers the project
    // prompt with No when a project is open.
    QString newProject(const QString &name, const QString &mapName = QStringLiteral("Карта1"));
    // Places a wall copy at the position on the current map and marks the map modified.
    void placeWall(QPoint position);
    // Path of a file in the installation's system folder, where the new-project templates come
    // from.
    QString system(const QString &name) const { return m_editor->install.systemFile(name); }

    std::unique_ptr<test::TestEditor> m_editor;
};

void TestProjectLifecycle::init()
{
    m_editor = std::make_unique<test::TestEditor>();
    QVERIFY(m_editor->install.isValid());
    // Removed so each test sees a recent list made only by its own steps.
    QFile::remove(RecentProjectsPath(m_editor->install.installFolder()));
}

QString TestProjectLifecycle::newProject(const QString &name, const QString &mapName)
{
    const QString folder = m_editor->install.projectPath(name);
    // With a project open, NewProject first asks whether to save it; the queued No leaves the old
    // project's files as they are.
    if (m_editor->project.isOpen())
        m_editor->dialogs.yesNoAnswers.push_back(false);
    m_editor->dialogs.fileAnswers.push_back(folder);
    m_editor->dialogs.inputAnswers.push_back(mapName);
    // qFatal rather than QVERIFY, because QVERIFY cannot be used in a function that returns a
    // QString, and every caller relies on the project having been made.
    if (!NewProject(m_editor->context))
        qFatal("the new project was not made");
    return folder;
}

void TestProjectLifecycle::placeWall(QPoint position)
{
    TreeList &tree = m_editor->objectTree;
    // findText gives 0 when the text is absent. The brick wall is then added once under Стены, its
    // name given through the input answer.
    if (tree.findText("[Стена]Кирпич") == 0) {
        tree.setSelected(tree.findText("Стены"));
        m_editor->dialogs.inputAnswers.push_back("Кирпич");
        AddObject(m_editor->context);
    }
    // The current object is set as the editor would set it, so AddPlacedObject places a
    // [Стена]Кирпич entry.
    m_editor->project.currentObjectName = "Кирпич";
    m_editor->project.currentObjectKind = "Стена";
    AddPlacedObject(m_editor->context, position.x(), position.y());
    // Marked by hand so the save questions treat the map as changed.
    m_editor->project.mapModified = true;
}

void TestProjectLifecycle::newProjectFromTemplates()
{
    // With no project open no save question comes, so only the save dialog's folder and the first
    // map's name are queued.
    const QString folder = m_editor->install.projectPath("Моя игра");
    m_editor->dialogs.fileAnswers.push_back(folder);
    m_editor->dialogs.inputAnswers.push_back("Карта1");
    QVERIFY(NewProject(m_editor->context));

    // The save dialog is asked first, then the name of the first map.
    QCOMPARE(m_editor->dialogs.asked, QStringList({"save:", "input:Добавление карты|Введите имя:|Карта1"}));
    QVERIFY(!m_editor->dialogs.hasUnscripted());
    QCOMPARE(m_editor->project.projectFolder, folder);
    QCOMPARE(m_editor->project.gameName, QString("Игра"));
    QCOMPARE(m_editor->project.currentMap, QString("Карта1"));
    QVERIFY(!m_editor->project.mapModified);
    QCOMPARE(WindowTitle(m_editor->project), QString("Vornik FPS v 1.1 - Игра"));
    // The progress window gets its text, is shown, and ends hidden.
    QCOMPARE(m_editor->progress.calls.mid(0, 2), QStringList({"text:Идет создание нового проекта...", "show"}));
    QCOMPARE(m_editor->progress.calls.last(), QString("hide"));
    QVERIFY(!m_editor->progress.visible);

    // Every menu picture is copied byte for byte from the system folder into Ресурсы/Меню.
    const QStringList menu = {"Вы_проиграли.png", "Выход.jpg", "Загрузить.jpg", "Игра_пройдена.png", "Новая_игра.jpg",
                              "Продолжить.jpg", "Сохранить.jpg", "Фон.png"};
    QStringList expected = {"Игра.fps", "Ресурсы/Карты.list", "Ресурсы/Объекты.list", "Ресурсы/Карты/Карта1.map_.txt",
                            "Ресурсы/Карты/Карта1_пол.png", "Ресурсы/Карты/Карта1_потолок.png"};
    for (const QString &picture : menu) {
        expected << "Ресурсы/Меню/" + picture;
        QCOMPARE(ReadFileBytes(JoinPath(folder, "Ресурсы/Меню", picture)), ReadFileBytes(system(picture)));
    }
    expected.sort();
    // Exactly these files are written and no others.
    QCOMPARE(filesUnder(folder), expected);
    for (const char *empty : {"Ресурсы/Объекты", "Ресурсы/Треки"})
        QVERIFY(QDir(JoinPath(folder, empty)).exists());

    QCOMPARE(ReadFileBytes(JoinPath(folder, "Игра.fps")), ReadFileBytes(system("Игра.fps")));
    // The object list is a copy of the standard object list, and the map list holds only the first
    // map.
    QCOMPARE(ReadFileBytes(JoinPath(folder, "Ресурсы/Объекты.list")),
             ReadFileBytes(system("Стандартный список объектов.txt")));
    QCOMPARE(ReadFileBytes(JoinPath(folder, "Ресурсы/Карты.list")), crlfLines({"Карта1"}));
    QCOMPARE(ReadFileBytes(JoinPath(folder, "Ресурсы/Карты/Карта1.map_.txt")), kEmptyMap);
    QCOMPARE(ReadFileBytes(JoinPath(folder, "Ресурсы/Карты/Карта1_пол.png")), ReadFileBytes(system("Текстура_пол.png")));
    QCOMPARE(ReadFileBytes(JoinPath(folder, "Ресурсы/Карты/Карта1_потолок.png")),
             ReadFileBytes(system("Текстура_потолок.png")));
    // The recent list then holds just this project's settings file.
    QCOMPARE(ReadFileBytes(RecentProjectsPath(m_editor->install.installFolder())),
             crlfLines({JoinPath(folder, "Игра.fps")}));

    TreeList standard;
    standard.load(system("Стандартный список объектов.txt"));
    QCOMPARE(m_editor->objectTree.lines(), standard.lines());
    QCOMPARE(m_editor->mapList.lines(), QStringList({"Карта1"}));
    // Selection 1 is the first map; the tree lists count from 1, with 0 meaning none.
    QCOMPARE(m_editor->mapList.selected(), 1);
}

void TestProjectLifecycle::newProjectOverExistingProject()
{
    // The project is saved with a wall and a second map, then its background, floor texture and
    // author data are changed by hand, to see what a second new project in the same folder keeps.
    const QString folder = newProject("Проект");
    placeWall(QPoint(64, 32));
    SaveProject(m_editor->context);
    m_editor->mapList.addSibling(0, "Второй");
    SaveProject(m_editor->context);
    WriteFileBytes(JoinPath(folder, "Ресурсы/Меню/Фон.png"), "my background");
    WriteFileBytes(JoinPath(folder, "Ресурсы/Карты/Карта1_пол.png"), "my floor");
    AuthorData author;
    author[0] = "Автор";
    WriteAuthorData(folder, author);
    const QByteArray settings = ReadFileBytes(JoinPath(folder, "Игра.fps"));
    const QByteArray objects = ReadFileBytes(JoinPath(folder, "Ресурсы/Объекты.list"));
    const QByteArray map = ReadFileBytes(JoinPath(folder, "Ресурсы/Карты/Карта1.map_.txt"));
    QVERIFY(objects.contains(EncodeCp1251("\t[Стена]Кирпич\r\n")));
    QVERIFY(map != kEmptyMap);

    // The same folder again; the queued No declines saving the open project.
    newProject("Проект");

    // Files that already exist are kept: the background, the settings and the object list, and the
    // wall stays in the tree.
    QCOMPARE(ReadFileBytes(JoinPath(folder, "Ресурсы/Меню/Фон.png")), QByteArray("my background"));
    QCOMPARE(ReadFileBytes(JoinPath(folder, "Игра.fps")), settings);
    QCOMPARE(ReadFileBytes(JoinPath(folder, "Ресурсы/Объекты.list")), objects);
    QVERIFY(m_editor->objectTree.findText("[Стена]Кирпич") > 0);
    // The map list starts again with the first map only; that map's file is loaded and saved back.
    QCOMPARE(ReadFileBytes(JoinPath(folder, "Ресурсы/Карты.list")), crlfLines({"Карта1"}));
    QCOMPARE(ReadFileBytes(JoinPath(folder, "Ресурсы/Карты/Карта1.map_.txt")), map);
    // The floor texture, however, is written again from the template, over the changed one.
    QCOMPARE(ReadFileBytes(JoinPath(folder, "Ресурсы/Карты/Карта1_пол.png")), ReadFileBytes(system("Текстура_пол.png")));
    // There is one recent entry for the project, not two.
    QCOMPARE(ReadFileBytes(RecentProjectsPath(m_editor->install.installFolder())),
             crlfLines({JoinPath(folder, "Игра.fps")}));
}

void TestProjectLifecycle::loseScreenFallsBackToWinScreen()
{
    // The two system pictures must differ, or the fallback below could not be told apart from a
    // normal copy.
    QVERIFY(ReadFileBytes(system("Вы_проиграли.png")) != ReadFileBytes(system("Игра_пройдена.png")));
    const QString first = newProject("С экраном");
    QCOMPARE(ReadFileBytes(JoinPath(first, "Ресурсы/Меню/Вы_проиграли.png")), ReadFileBytes(system("Вы_проиграли.png")));

    // Without the system's lose screen, the new project gets a copy of the win screen in its
    // place.
    QVERIFY(QFile::remove(system("Вы_проиграли.png")));
    const QString second = newProject("Без экрана");
    QCOMPARE(ReadFileBytes(JoinPath(second, "Ресурсы/Меню/Вы_проиграли.png")),
             ReadFileBytes(system("Игра_пройдена.png")));
}

void TestProjectLifecycle::cancelledNewProjectKeepsEverything()
{
    newProject("Проект");
    placeWall(QPoint(32, 32));
    const EditorSnapshot before(*m_editor);
    m_editor->dialogs.asked.clear();
    // No to saving, then an empty file answer, which cancels the save dialog.
    m_editor->dialogs.yesNoAnswers.push_back(false);
    m_editor->dialogs.fileAnswers.push_back(QString());
    QVERIFY(!NewProject(m_editor->context));
    QCOMPARE(m_editor->dialogs.asked, QStringList({"yesno:Сохранить изменения проекта?", "save:"}));
    const EditorSnapshot after(*m_editor);
    QCOMPARE(after.project.projectFolder, before.project.projectFolder);
    QCOMPARE(after.project.currentMap, before.project.currentMap);
    // The map stays marked as modified, and its placed objects and the object tree are unchanged.
    QVERIFY(after.project.mapModified);
    QCOMPARE(after.placed, before.placed);
    QCOMPARE(after.objects, before.objects);
}

void TestProjectLifecycle::replacingDropsUnsavedMap_data()
{
    QTest::addColumn<bool>("byOpening");
    QTest::newRow("new project") << false;
    QTest::newRow("open project") << true;
}

void TestProjectLifecycle::replacingDropsUnsavedMap()
{
    QFETCH(bool, byOpening);

    // Project B, whose first map has the same name as A's.
    const QString b = newProject("Б");
    placeWall(QPoint(96, 96));
    SaveProject(m_editor->context);
    // When B is reached by opening it, B's first map file is removed, so opening B must show an
    // empty map rather than anything left over from A.
    if (byOpening)
        QVERIFY(QFile::remove(MapFilePath(b, "Карта1")));

    // Project A with unsaved changes on a larger canvas.
    const QString a = newProject("А");
    // A's canvas is enlarged and two walls are placed, none of them saved.
    m_editor->map.setCanvasSize(QSize(4000, 3000));
    placeWall(QPoint(64, 32));
    placeWall(QPoint(128, 32));

    m_editor->dialogs.asked.clear();
    // No to saving project A.
    m_editor->dialogs.yesNoAnswers.push_back(false);
    if (byOpening) {
        QVERIFY(OpenProjectFile(m_editor->context, JoinPath(b, "Игра.fps")));
    } else {
        // For the new-project row, B's folder is removed first so NewProject makes it from
        // scratch.
        QVERIFY(QDir(b).removeRecursively());
        m_editor->dialogs.fileAnswers.push_back(b);
        m_editor->dialogs.inputAnswers.push_back("Карта1");
        QVERIFY(NewProject(m_editor->context));
    }
    // Only the project question: the map's changes are not offered again for the new project.
    QCOMPARE(m_editor->dialogs.asked.count(QStringLiteral("yesno:Сохранить изменения проекта?")), 1);
    QVERIFY(!m_editor->dialogs.asked.contains(QStringLiteral("yesno:Сохранить изменения карты?")));
    QVERIFY(!m_editor->dialogs.hasUnscripted());

    // A's first map file stays empty, since the declined changes were not written anywhere.
    QCOMPARE(ReadFileBytes(MapFilePath(a, "Карта1")), kEmptyMap);
    if (byOpening) {
        // Opening does not create B's missing map file, and the editor's map is empty.
        QVERIFY(!QFile::exists(MapFilePath(b, "Карта1")));
        QVERIFY(m_editor->map.isEmpty());
    } else {
        QCOMPARE(ReadFileBytes(MapFilePath(b, "Карта1")), kEmptyMap);
    }
    // The canvas returns to 2000 × 2000 instead of keeping A's 4000 × 3000.
    QCOMPARE(m_editor->map.canvasSize(), QSize(2000, 2000));
}

void TestProjectLifecycle::replacedProjectSavedIntoItsOwnFolder()
{
    const QString b = newProject("Б");
    const QString a = newProject("А");
    placeWall(QPoint(64, 32));
    // Yes to saving A before opening B.
    m_editor->dialogs.yesNoAnswers.push_back(true);
    QVERIFY(OpenProjectFile(m_editor->context, JoinPath(b, "Игра.fps")));
    // A's map with its wall, and A's object list, are written into A's folder. B's map stays empty
    // and B's tree lacks A's wall.
    QCOMPARE(ReadFileBytes(MapFilePath(a, "Карта1")),
             QByteArray("2000\r\n2000\r\n0\r\n").append(EncodeCp1251("[Стена]Кирпич 64 32\r\n")));
    QVERIFY(ReadFileBytes(ObjectListPath(a)).contains(EncodeCp1251("\t[Стена]Кирпич\r\n")));
    QCOMPARE(ReadFileBytes(MapFilePath(b, "Карта1")), kEmptyMap);
    QCOMPARE(m_editor->objectTree.findText("[Стена]Кирпич"), 0);
}

void TestProjectLifecycle::foldersOutsideTheCodePage_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("refusedMap");

    // A map name of 119 copies of one letter, expected to be refused as too long.
    const QString tooLong(119, QChar(0x0416));
    // Each folder name holds a letter outside Windows-1251; each refused map name is either
    // outside the code page or too long.
    QTest::newRow("é, map outside the code page") << "Café" << "é" << "Снег❄";
    QTest::newRow("ü, map name too long") << "Über" << "Ü" << tooLong;
    QTest::newRow("ß, map outside the code page") << "Straße" << "ß" << "中";
    QTest::newRow("中, map name too long") << "游戏 中" << "游" << tooLong;
}

// Only the recent-project list needs Windows-1251; a project in any folder works.
void TestProjectLifecycle::foldersOutsideTheCodePage()
{
    QFETCH(QString, folderName);
    QFETCH(QString, letter);
    QFETCH(QString, refusedMap);

    const QString old = newProject("Старый");
    const QString recentPath = RecentProjectsPath(m_editor->install.installFolder());
    const QByteArray recent = ReadFileBytes(recentPath);
    const QStringList recentLines = m_editor->recentProjects.lines();
    const QString note = "message:Проект не внесён в список недавно открытых проектов. Символ «" + letter;

    // A refused new project writes nothing and leaves the open one.
    const QString refusedFolder = m_editor->install.projectPath(folderName + " 2");
    m_editor->dialogs.asked.clear();
    // Assigned rather than appended, so exactly these answers are used: No, the folder, and the
    // refused map name.
    m_editor->dialogs.yesNoAnswers = {false};
    m_editor->dialogs.fileAnswers = {refusedFolder};
    m_editor->dialogs.inputAnswers = {refusedMap};
    // ErrorOf captures the error NewProject raises. A refused map name must create no folder and
    // must keep the old project and its map list.
    QVERIFY(!ErrorOf([&] { NewProject(m_editor->context); }).isEmpty());
    QVERIFY(!QFileInfo::exists(refusedFolder));
    QCOMPARE(m_editor->project.projectFolder, old);
    QCOMPARE(m_editor->mapList.lines(), QStringList({"Карта1"}));

    // The same letters in a folder name, with a plain map name, make a complete project.
    const QString folder = newProject(folderName, "Уровень");
    QCOMPARE(m_editor->project.projectFolder, folder);
    QCOMPARE(ReadFileBytes(MapListPath(folder)), crlfLines({"Уровень"}));
    QCOMPARE(ReadFileBytes(MapFilePath(folder, "Уровень")), kEmptyMap);
    QVERIFY(QFile::exists(ObjectListPath(folder)));
    QVERIFY(QFile::exists(ProjectSettingsPath(folder)));
    placeWall(QPoint(32, 64));
    SaveProject(m_editor->context);

    m_editor->dialogs.yesNoAnswers = {false};
    // Opened again from its settings file; the folder is then held with a trailing separator.
    QVERIFY(OpenProjectFile(m_editor->context, JoinPath(folder, "Игра.fps")));
    QCOMPARE(m_editor->project.projectFolder, folder + "/");
    QCOMPARE(m_editor->mapList.lines(), QStringList({"Уровень"}));
    QCOMPARE(m_editor->project.currentMap, QString("Уровень"));
    QCOMPARE(m_editor->map.count(), 1);

    // Two notes are expected, one when the project was made and one when it was opened, both
    // starting with the text for that letter.
    QStringList notes = m_editor->dialogs.asked.filter("message:");
    QCOMPARE(notes.size(), 2);
    for (const QString &shown : notes)
        QVERIFY2(shown.startsWith(note), qPrintable(shown));
    QVERIFY(!m_editor->dialogs.hasUnscripted());
    // Neither step changes the recent list, on disk or in the editor.
    QCOMPARE(ReadFileBytes(recentPath), recent);
    QCOMPARE(m_editor->recentProjects.lines(), recentLines);
}

void TestProjectLifecycle::opensProject()
{
    // A project is saved with a wall and a second map, then left for another one, so it must be
    // read back from disk.
    const QString folder = newProject("Игра на диске", "Уровень");
    placeWall(QPoint(32, 64));
    m_editor->mapList.addSibling(0, "Второй");
    SaveProject(m_editor->context);
    const QStringList objects = m_editor->objectTree.lines();
    newProject("Другой");

    m_editor->dialogs.asked.clear();
    m_editor->dialogs.yesNoAnswers.push_back(false);
    m_editor->dialogs.fileAnswers.push_back(JoinPath(folder, "Игра.fps"));
    // An empty path makes OpenProjectFile ask for the file; the queued answer gives the settings
    // file.
    QVERIFY(OpenProjectFile(m_editor->context, QString()));

    // The save question for the open project comes before the open dialog.
    QCOMPARE(m_editor->dialogs.asked,
             QStringList({"yesno:Сохранить изменения проекта?", "open:Файлы проекта|*.fps"}));
    QCOMPARE(m_editor->project.projectFolder, folder + "/");
    QCOMPARE(m_editor->project.gameName, QString("Игра"));
    QCOMPARE(m_editor->project.currentMap, QString("Уровень"));
    QVERIFY(!m_editor->project.mapModified);
    QCOMPARE(m_editor->objectTree.lines(), objects);
    QCOMPARE(m_editor->mapList.lines(), QStringList({"Уровень", "Второй"}));
    // After opening, the first map is selected and current, and its wall is loaded.
    QCOMPARE(m_editor->mapList.selected(), 1);
    QCOMPARE(m_editor->map.count(), 1);
    QCOMPARE(m_editor->map.entry(0).tag, QString("[Стена]Кирпич"));
    QCOMPARE(m_editor->map.entry(0).position, QPoint(32, 64));
    QCOMPARE(WindowTitle(m_editor->project), QString("Vornik FPS v 1.1 - Игра"));

    // Opened again, by its recent entry: still one entry for it.
    m_editor->dialogs.yesNoAnswers.push_back(false);
    QVERIFY(OpenProjectFile(m_editor->context, JoinPath(folder, "Игра.fps")));
    // Opening again puts the project first in the recent list without a second entry, followed by
    // Другой.
    QCOMPARE(ReadFileBytes(RecentProjectsPath(m_editor->install.installFolder())),
             crlfLines({JoinPath(folder, "Игра.fps"), JoinPath(m_editor->install.projectPath("Другой"), "Игра.fps")}));
}

void TestProjectLifecycle::opensProjectWithoutMaps()
{
    const QString empty = newProject("Пустой");
    // An empty map list and no map file leave a project without maps.
    WriteFileBytes(MapListPath(empty), QByteArray());
    QVERIFY(QFile::remove(MapFilePath(empty, "Карта1")));
    newProject("Полный");
    placeWall(QPoint(0, 0));

    m_editor->dialogs.yesNoAnswers.push_back(false);
    // Any file of the folder opens it.
    QVERIFY(OpenProjectFile(m_editor->context, JoinPath(empty, "другой.fps")));
    QCOMPARE(m_editor->project.projectFolder, empty + "/");
    // With no maps there is no current map, and both the map list and the map are empty.
    QVERIFY(!m_editor->project.currentMap);
    QVERIFY(m_editor->mapList.isEmpty());
    QVERIFY(m_editor->map.isEmpty());
    // Saving writes no map file; only the textures made with the project remain.
    SaveProject(m_editor->context);
    QCOMPARE(filesUnder(MapsFolderPath(empty)), QStringList({"Карта1_пол.png", "Карта1_потолок.png"}));
}

void TestProjectLifecycle::openingWithoutListsChangesNothing_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");

    // Each row removes one list or replaces it with broken contents; the error message must start
    // with the row's text.
    QTest::newRow("no map list") << "Карты.list" << QByteArray() << "Cannot open file";
    QTest::newRow("no object list") << "Объекты.list" << QByteArray() << "Cannot open file";
    QTest::newRow("broken object list") << "Объекты.list" << QByteArray("A\r\n\t\tB\r\n") << "File load error";
}

void TestProjectLifecycle::openingWithoutListsChangesNothing()
{
    QFETCH(QString, list);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);

    const QString broken = newProject("Сломанный");
    const QString listPath = ResourcesPath(broken, list);
    // The list is removed, and written again only when the row gives contents.
    QVERIFY(QFile::remove(listPath));
    if (!content.isEmpty())
        WriteFileBytes(listPath, content);
    newProject("Рабочий");
    placeWall(QPoint(32, 32));
    // Snapshot of project Рабочий with an unsaved wall, to compare after the failed open.
    const EditorSnapshot before(*m_editor);

    // No to the save question asked before opening.
    m_editor->dialogs.yesNoAnswers.push_back(false);
    const QString message = ErrorOf([&] { OpenProjectFile(m_editor->context, JoinPath(broken, "Игра.fps")); });
    QVERIFY2(message.startsWith(error), qPrintable(message));

    const EditorSnapshot after(*m_editor);
    // A failed open must leave every part of the editor's state as it was, the title included.
    QCOMPARE(after.project.projectFolder, before.project.projectFolder);
    QCOMPARE(after.project.currentMap, before.project.currentMap);
    QCOMPARE(after.project.mapModified, before.project.mapModified);
    QCOMPARE(after.project.currentObjectName, before.project.currentObjectName);
    QCOMPARE(after.objects, before.objects);
    QCOMPARE(after.maps, before.maps);
    QCOMPARE(after.placed, before.placed);
    QCOMPARE(after.title, before.title);
}

void TestProjectLifecycle::cancelledOpenDialog()
{
    // An empty file answer cancels the open dialog.
    m_editor->dialogs.fileAnswers.push_back(QString());
    // When cancelled, OpenProjectFile returns false, asks only the open dialog, opens nothing and
    // writes no recent list.
    QVERIFY(!OpenProjectFile(m_editor->context, QString()));
    QCOMPARE(m_editor->dialogs.asked, QStringList({"open:Файлы проекта|*.fps"}));
    QVERIFY(!m_editor->project.isOpen());
    QVERIFY(!QFile::exists(RecentProjectsPath(m_editor->install.installFolder())));
}

void TestProjectLifecycle::saveProjectSavesSelectedMap()
{
    const QString folder = newProject("Проект");
    placeWall(QPoint(64, 32));
    m_editor->mapList.addSibling(0, "Второй");
    // The selected entry is saved, whatever the current map is.
    m_editor->mapList.setSelected(2);
    SaveProject(m_editor->context);
    const QByteArray withWall = QByteArray("2000\r\n2000\r\n0\r\n").append(EncodeCp1251("[Стена]Кирпич 64 32\r\n"));
    // Второй gets the wall, Карта1 stays empty, and the map counts as saved.
    QCOMPARE(ReadFileBytes(MapFilePath(folder, "Второй")), withWall);
    QCOMPARE(ReadFileBytes(MapFilePath(folder, "Карта1")), kEmptyMap);
    QVERIFY(!m_editor->project.mapModified);
    QCOMPARE(ReadFileBytes(MapListPath(folder)), crlfLines({"Карта1", "Второй"}));
    // The object list gains the wall under its Стены group.
    QVERIFY(ReadFileBytes(ObjectListPath(folder)).contains(EncodeCp1251("Стены\r\n\t[Стена]Кирпич\r\n")));

    // The project question saves the current map instead.
    placeWall(QPoint(96, 32));
    m_editor->dialogs.yesNoAnswers.push_back(true);
    // Answered Yes, OfferToSaveProject writes the current map, Карта1, which now holds both walls.
    OfferToSaveProject(m_editor->context);
    QCOMPARE(ReadFileBytes(MapFilePath(folder, "Карта1")),
             QByteArray("2000\r\n2000\r\n1\r\n").append(EncodeCp1251("[Стена]Кирпич 64 32\r\n[Стена]Кирпич 96 32\r\n")));
    QVERIFY(!m_editor->project.mapModified);
}

void TestProjectLifecycle::saveProjectWithoutMapsOrProject()
{
    // With no project open, neither call asks anything.
    SaveProject(m_editor->context);
    OfferToSaveProject(m_editor->context);
    QVERIFY(m_editor->dialogs.asked.isEmpty());

    const QString folder = newProject("Проект");
    // With the map list cleared and the first map file removed, saving writes an empty list and
    // does not create the file again.
    m_editor->mapList.clear();
    placeWall(QPoint(0, 0));
    QVERIFY(QFile::remove(MapFilePath(folder, "Карта1")));
    SaveProject(m_editor->context);
    QCOMPARE(ReadFileBytes(MapListPath(folder)), QByteArray());
    QVERIFY(!QFile::exists(MapFilePath(folder, "Карта1")));
}

void TestProjectLifecycle::leaveProgram_data()
{
    QTest::addColumn<bool>("projectOpen");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("mayEnd");
    QTest::addColumn<bool>("saved");

    // With no project, only the close question is asked and its answer decides. With a project, No
    // to closing stays; Yes leads to the save question, whose answer decides whether the wall
    // reaches the map file.
    QTest::newRow("no project, yes") << false << QList<bool>{true} << true << false;
    QTest::newRow("no project, no") << false << QList<bool>{false} << false << false;
    QTest::newRow("stay") << true << QList<bool>{false} << false << false;
    QTest::newRow("leave and save") << true << QList<bool>{true, true} << true << true;
    QTest::newRow("leave unsaved") << true << QList<bool>{true, false} << true << false;
}

void TestProjectLifecycle::leaveProgram()
{
    QFETCH(bool, projectOpen);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, mayEnd);
    QFETCH(bool, saved);

    QString folder;
    if (projectOpen) {
        folder = newProject("Проект");
        placeWall(QPoint(64, 32));
    }
    m_editor->dialogs.asked.clear();
    // The row's answers are queued in order.
    m_editor->dialogs.yesNoAnswers.assign(answers.begin(), answers.end());
    QCOMPARE(ConfirmLeaveProgram(m_editor->context), mayEnd);

    QStringList expected = {"yesno:Закрыть конструктор?"};
    // A second answer is present only in the rows where the save question is expected.
    if (answers.size() > 1)
        expected << "yesno:Сохранить изменения проекта?";
    QCOMPARE(m_editor->dialogs.asked, expected);
    if (projectOpen)
        QCOMPARE(ReadFileBytes(MapFilePath(folder, "Карта1")) != kEmptyMap, saved);
}

void TestProjectLifecycle::titleOfNoProject()
{
    // With no project open, the title says that no project is open.
    QCOMPARE(WindowTitle(m_editor->project), QString("Vornik FPS v 1.1 - Проект не открыт..."));
}

QTEST_MAIN(TestProjectLifecycle)
#include "tst_project_lifecycle.moc"
