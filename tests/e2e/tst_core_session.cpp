// One editing session through the core operations, as the main window would drive them, checked
// on disk byte for byte.
#include "core/catalogue/catalogue_operations.h"
#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/map/map_list.h"
#include "core/project/new_project.h"
#include "core/project/open_project_file.h"
#include "core/project/paths.h"
#include "core/project/project_save.h"
#include "core/project/recent_projects.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"
#include "launch/test_launch.h"
#include "support/expected_files.h"
#include "support/test_editor.h"

#include <QDir>
#include <QtTest>

using namespace vornik;
using vornik::test::crlfLines;
using vornik::test::placedOf;

namespace {

// Builds a canvas pointer at (x, y) with its second field set to true and Shift as asked. Every
// pointer in the session comes from here, so only the position and Shift change between calls.
CanvasPointer at(int x, int y, bool shift = false)
{
    return {QPoint(x, y), true, shift};
}


} // namespace

class TestCoreSession : public QObject {
    Q_OBJECT

private slots:
    void wholeSession();
};

void TestCoreSession::wholeSession()
{
    test::TestEditor editor;
    QVERIFY(editor.install.isValid());
    EditorContext &context = editor.context;
    TreeList &tree = editor.objectTree;
    CanvasController &canvas = editor.canvas;
    // The project folder sits inside the temporary install, so every file the session checks is
    // read from there.
    const QString folder = editor.install.projectPath("Сессия");

    // "Новый проект", the first map under its default name (Cancel).
    editor.dialogs.fileAnswers.push_back(folder);
    editor.dialogs.inputAnswers.push_back("Карта1");
    QVERIFY(NewProject(context));

    // A wall and an enemy.
    tree.setSelected(tree.findText("Стены"));
    editor.dialogs.inputAnswers.push_back("Кирпич");
    // AddObject takes the object's name from the next scripted input. The object is listed under
    // the group selected on the line before. The typed "Злой солдат" shows up in the tree and on
    // the map as "Злойсолдат", with its space dropped.
    AddObject(context);
    tree.setSelected(tree.findText("Враги"));
    editor.dialogs.inputAnswers.push_back("Злой солдат");
    AddObject(context);

    // One wall, dragged one grid point to the right before the release.
    tree.setSelected(tree.findText("[Стена]Кирпич"));
    ClickObjectTreeLine(context);
    // The drop lands on the grid point of the last tick, not the press. (70, 45) snaps down to
    // (64, 32) in steps of 32, so the wall is one grid point right of the (32, 32) that the press
    // at (40, 40) would give.
    canvas.pressOnCanvas(context, Qt::LeftButton, at(40, 40));
    canvas.tick(context, at(70, 45));
    canvas.releaseOnCanvas(context, Qt::LeftButton);
    QVERIFY(editor.project.mapModified);

    // One enemy.
    tree.setSelected(tree.findText("[Враг]Злойсолдат"));
    ClickObjectTreeLine(context);
    // (200, 100) snaps down to (192, 96), because 200 / 32 and 100 / 32 floor to 6 and 3.
    canvas.pressOnCanvas(context, Qt::LeftButton, at(200, 100));
    canvas.tick(context, at(200, 100));
    canvas.releaseOnCanvas(context, Qt::LeftButton);

    // A row of four walls painted with Shift held.
    tree.setSelected(tree.findText("[Стена]Кирпич"));
    ClickObjectTreeLine(context);
    canvas.pressOnCanvas(context, Qt::LeftButton, at(5, 165, true));
    // With Shift, every tick places a copy at its own grid point. The ticks at 5 and 20 both give
    // x 0, and that second one adds nothing. So five ticks make four walls at x 0, 32, 64 and 96.
    for (int x : {5, 20, 37, 69, 101})
        canvas.tick(context, at(x, 165, true));
    canvas.releaseOnCanvas(context, Qt::LeftButton);
    QCOMPARE(placedOf(editor.map), QStringList({"[Стена]Кирпич 64 32", "[Враг]Злойсолдат 192 96",
                                                "[Стена]Кирпич 0 160", "[Стена]Кирпич 32 160",
                                                "[Стена]Кирпич 64 160", "[Стена]Кирпич 96 160"}));

    // The third wall of the row erased with the right button.
    canvas.pressOnEntry(context, 4, Qt::RightButton, at(70, 165));
    // Entry 4, counting from 0 in placement order, is the wall at (64, 160), and that is the one
    // missing from the saved map.
    canvas.releaseOnCanvas(context, Qt::RightButton);
    QVERIFY(!canvas.eraseMode());

    SaveProject(context);
    QVERIFY(!editor.project.mapModified);
    // The saved map has three header lines, then one line per entry in placement order. The third
    // header line is one less than the number of entries: 4 for the five below.
    const QByteArray map = crlfLines({"2000", "2000", "4", "[Стена]Кирпич 64 32", "[Враг]Злойсолдат 192 96",
                                      "[Стена]Кирпич 0 160", "[Стена]Кирпич 32 160", "[Стена]Кирпич 96 160"});
    QCOMPARE(ReadFileBytes(MapFilePath(folder, "Карта1")), map);

    // RenameMap renames the selected map to the scripted answer. Like object names, the saved name
    // loses its space: "Главная карта" is written as "Главнаякарта".
    editor.mapList.setSelected(1);
    editor.dialogs.inputAnswers.push_back("Главная карта");
    RenameMap(context);

    // Reopened through its settings file; the project question saves the renamed list first.
    editor.dialogs.yesNoAnswers.push_back(true);
    QVERIFY(OpenProjectFile(context, ProjectSettingsPath(folder)));
    // Every scripted answer has been used, and no dialog was raised that the script did not
    // answer.
    QVERIFY(!editor.dialogs.hasUnscripted());
    QVERIFY(editor.dialogs.yesNoAnswers.empty() && editor.dialogs.inputAnswers.empty());

    QStringList objects = DecodeCp1251(ReadFileBytes(editor.install.systemFile("Стандартный список объектов.txt")))
                              .split("\r\n", Qt::SkipEmptyParts);
    // The expected object list is the standard list with each new object inserted, tab-indented,
    // right after its group's line.
    objects.insert(objects.indexOf("Стены") + 1, "\t[Стена]Кирпич");
    objects.insert(objects.indexOf("Враги") + 1, "\t[Враг]Злойсолдат");
    QCOMPARE(ReadFileBytes(ObjectListPath(folder)), crlfLines(objects));
    QCOMPARE(ReadFileBytes(MapListPath(folder)), crlfLines({"Главнаякарта"}));
    QCOMPARE(ReadFileBytes(MapFilePath(folder, "Главнаякарта")), map);
    // After the rename, the maps folder holds only the renamed map file and its two textures;
    // nothing under the old name is left.
    QCOMPARE(QDir(MapsFolderPath(folder)).entryList(QDir::Files, QDir::Name),
             QStringList({"Главнаякарта.map_.txt", "Главнаякарта_пол.png", "Главнаякарта_потолок.png"}));
    // The floor texture of a new map is a byte-for-byte copy of the system texture.
    QCOMPARE(ReadFileBytes(FloorTexturePath(folder, "Главнаякарта")),
             ReadFileBytes(editor.install.systemFile("Текстура_пол.png")));
    QCOMPARE(ReadFileBytes(RecentProjectsPath(editor.install.installFolder())),
             crlfLines({ProjectSettingsPath(folder)}));

    QCOMPARE(tree.lines(), objects);
    QCOMPARE(editor.project.currentMap, QString("Главнаякарта"));
    QCOMPARE(placedOf(editor.map), QStringList({"[Стена]Кирпич 64 32", "[Враг]Злойсолдат 192 96",
                                                "[Стена]Кирпич 0 160", "[Стена]Кирпич 32 160",
                                                "[Стена]Кирпич 96 160"}));
    QVERIFY(!editor.map.entry(1).size().isEmpty());

    RunMapTest(context);
    QCOMPARE(editor.shell.started.size(), std::size_t(1));
    // The working folder carries a trailing slash, the same form as the project folder the editor
    // keeps.
    QCOMPARE(editor.shell.started[0].workingFolder, folder + "/");
    QVERIFY(ReadFileBytes(ProjectSettingsPath(folder)).endsWith("[test]\r\nlevel=1\r\n"));
}

QTEST_MAIN(TestCoreSession)
#include "tst_core_session.moc"
