/*
 * Tests the editor's map list commands (creating, selecting, deleting, moving and renaming maps)
 * against a bare project on disk. Each test builds its own ListFixture, so tests share no state.
 * Dialogs are scripted through `inputAnswers` and `yesNoAnswers`, and every question shown is
 * recorded in `asked` as "kind:text" lines, which the tests compare exactly. The tests check
 * results three ways: the list entries, the project's current map and modified flag, and the files
 * each map owns. Those files are the map file, the floor and ceiling textures, and a track that no
 * list command removes or renames.
 */
#include "core/error/vornik_error.h"
#include "core/map/map_document.h"
#include "core/map/map_list.h"
#include "core/map/map_operations.h"
#include "core/project/leave_program.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "launch/test_launch.h"
#include "support/test_editor.h"

#include <QtTest>

using namespace vornik;
using vornik::test::TestEditor;

namespace {

// Collects the entry texts in list order; list items are numbered from 1 up to count(), not from
// 0.
QStringList entriesOf(const TreeList &list)
{
    QStringList names;
    for (int item = 1; item <= list.count(); ++item)
        names << list.text(item);
    return names;
}

// A bare project with one placed-object type, so map files and AddPlacedObject can refer to the
// wall Кирпич under Стена.
struct ListFixture {
    ListFixture()
    {
        editor.openBareProject();
        editor.addObject("Стена", "Кирпич");
    }

    // The path helpers below build the same paths the code under test uses, so the tests check
    // exactly the files the list commands read, move and delete.
    QString folder() const { return editor.project.projectFolder; }
    QString mapFile(const QString &name) const { return MapFilePath(folder(), name); }
    QString floor(const QString &name) const { return FloorTexturePath(folder(), name); }
    QString ceiling(const QString &name) const { return CeilingTexturePath(folder(), name); }
    QString track(const QString &name) const { return JoinPath(TracksFolderPath(folder()), name + ".mp3"); }

    // Maps in the list, each with a map file holding one wall at (x, 0) for its position x,
    // its two textures and a track, all with contents naming the map.
    void addMaps(const QStringList &names)
    {
        // Positions go 0, 32, 64, …, so the x of the one loaded wall tells which map is on the
        // canvas: Карта1 gives 0 and Карта2 gives 32.
        int x = 0;
        for (const QString &name : names) {
            // Each name lands after the ones already there, as the expected entry lists in the
            // tests show.
            editor.mapList.addSibling(0, name);
            WriteFileBytes(mapFile(name), "2000\r\n2000\r\n0\r\n[\xD1\xF2\xE5\xED\xE0]\xCA\xE8\xF0\xEF\xE8\xF7 "
                                              + QByteArray::number(x) + " 0\r\n");
            // Texture and track contents name their map, so after a rename or a move a read shows
            // which map's file ended up where.
            WriteFileBytes(floor(name), "floor " + name.toUtf8());
            WriteFileBytes(ceiling(name), "ceiling " + name.toUtf8());
            WriteFileBytes(track(name), "track " + name.toUtf8());
            x += 32;
        }
    }
    // Map selection of the given entry, as a left click does.
    void click(int item)
    {
        // SelectMap works on whatever entry is selected, so the selection must be set first;
        // setting it alone loads nothing.
        editor.mapList.setSelected(item);
        SelectMap(editor.context);
    }
    // X coordinates of every entry now on the canvas, used to tell which map file was loaded.
    QList<int> loadedXs() const
    {
        QList<int> xs;
        for (const PlacedObject &entry : editor.map.entries())
            xs << entry.position.x();
        return xs;
    }

    TestEditor editor;
};

} // namespace

class TestMapList : public QObject {
    Q_OBJECT

private slots:
    void newMapInAnEmptyList();
    void newMapNames_data();
    void newMapNames();
    void namesOutsideTheCodePageAreRefused();
    void newMapReselectsOnlyTheFirstEntry();
    void selectingAsksToSaveChanges_data();
    void selectingAsksToSaveChanges();
    void emptyNamedMapKeepsItsChanges_data();
    void emptyNamedMapKeepsItsChanges();
    void namesTooLongForTheFilesAreRefused_data();
    void namesTooLongForTheFilesAreRefused();
    void deletingTheFirstOfThree();
    void deletingCanBeDeclined();
    void movingChangesOnlyTheOrder();
    void renameMovesTheThreeFiles();
    void renameOfTheUnchangedNameAppendsOne();
    void failedRenamesAreReported();
    void nothingHappensWithoutAProject();
};

// No answer is scripted for a save question, so the empty project must not ask one. A new map gets
// copies of the installed default textures but no map file until it is saved.
void TestMapList::newMapInAnEmptyList()
{
    ListFixture f;
    f.editor.dialogs.inputAnswers = {"Карта1"};
    NewMap(f.editor.context);
    QCOMPARE(f.editor.dialogs.asked, QStringList({"input:Добавление карты|Введите имя:|Карта1"}));
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта1"}));
    QCOMPARE(f.editor.project.currentMap, QStringLiteral("Карта1"));
    QCOMPARE(ReadFileBytes(f.floor("Карта1")), ReadFileBytes(f.editor.install.systemFile("Текстура_пол.png")));
    QCOMPARE(ReadFileBytes(f.ceiling("Карта1")), ReadFileBytes(f.editor.install.systemFile("Текстура_потолок.png")));
    QVERIFY(!QFile::exists(f.mapFile("Карта1")));
    QVERIFY(f.editor.progress.calls.contains("text:Очистка карты..."));
    // The progress display used while clearing the canvas must be hidden again once NewMap
    // returns.
    QVERIFY(!f.editor.progress.visible);
}

void TestMapList::newMapNames_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("name");

    // The answer is cleaned of spaces, underscores, slashes, backslashes and tabs. The default
    // offered is "Карта" followed by the entry count plus one.
    QTest::newRow("cleaned") << QStringList() << "Моя карта_2" << "Карта1" << "Моякарта2";
    QTest::newRow("separators and tabs") << QStringList({"A"}) << "Ур\\ов/ень\t 3" << "Карта2" << "Уровень3";
    // A name matching an existing one without regard to case gets "1" appended: "карта1" clashes
    // with "Карта1" and becomes "карта11".
    QTest::newRow("case ignored") << QStringList({"Карта1"}) << "карта1" << "Карта2" << "карта11";
    // Appending repeats while clashes remain. "а" clashes with "А" and becomes "а1"; that clashes
    // with "а1" and becomes "а11". With three entries the default offered is Карта4.
    QTest::newRow("repeated") << QStringList({"Б", "а1", "А"}) << "а" << "Карта4" << "а11";
    // An empty answer still adds a map, named with the empty text, whose textures are "_пол.png"
    // and "_потолок.png".
    QTest::newRow("empty answer") << QStringList({"Карта1"}) << "" << "Карта2" << "";
}

void TestMapList::newMapNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, answer);
    QFETCH(QString, defaultName);
    QFETCH(QString, name);

    ListFixture f;
    f.addMaps(existing);
    if (!existing.isEmpty())
        f.editor.mapList.setSelected(existing.size());   // not the first: no reselection
    f.editor.dialogs.inputAnswers = {answer};
    NewMap(f.editor.context);
    QCOMPARE(f.editor.dialogs.asked.first(), "input:Добавление карты|Введите имя:|" + defaultName);
    // The new entry always goes last, whatever entry was selected.
    QCOMPARE(entriesOf(f.editor.mapList), existing + QStringList({name}));
    QVERIFY(QFile::exists(JoinPath(MapsFolderPath(f.folder()), name + "_пол.png")));
    QVERIFY(QFile::exists(JoinPath(MapsFolderPath(f.folder()), name + "_потолок.png")));
}

// The snowflake has no Windows-1251 form, so both commands throw VornikError and change neither
// the list nor the files.
void TestMapList::namesOutsideTheCodePageAreRefused()
{
    ListFixture f;
    f.addMaps({"Карта1"});
    f.editor.dialogs.inputAnswers = {"Снег❄"};
    QVERIFY_THROWS_EXCEPTION(VornikError, NewMap(f.editor.context));
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта1"}));
    QVERIFY(!QFile::exists(f.floor("Снег❄")));

    f.editor.dialogs.inputAnswers = {"Снег❄"};
    try {
        RenameMap(f.editor.context);
        QFAIL("a name Windows-1251 cannot hold was accepted");
    } catch (const VornikError &e) {
        QVERIFY(e.message().contains("Windows-1251"));
    }
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта1"}));
    // The refused rename leaves the old map file in place.
    QVERIFY(QFile::exists(f.mapFile("Карта1")));
}

// NewMap reruns map selection only when entry 1 is selected. Here the yes answer saves Карта1,
// clears the modified flag and keeps Карта1 current.
void TestMapList::newMapReselectsOnlyTheFirstEntry()
{
    ListFixture f;
    f.addMaps({"Карта1", "Карта2"});
    f.click(1);
    f.editor.project.mapModified = true;
    f.editor.dialogs.inputAnswers = {"Карта3"};
    f.editor.dialogs.yesNoAnswers = {true};
    NewMap(f.editor.context);
    // The first entry is selected: map selection runs and offers to save the map first.
    QCOMPARE(f.editor.dialogs.asked.last(), QStringLiteral("yesno:Сохранить изменения карты?"));
    QCOMPARE(f.editor.project.currentMap, QStringLiteral("Карта1"));
    QCOMPARE(f.editor.mapList.selected(), 1);
    QVERIFY(!f.editor.project.mapModified);

    f.click(2);
    f.editor.project.mapModified = true;
    f.editor.dialogs.asked.clear();
    f.editor.dialogs.inputAnswers = {"Карта4"};
    NewMap(f.editor.context);
    // With entry 2 selected only the name question is asked, and the canvas keeps its unsaved
    // changes.
    QCOMPARE(f.editor.dialogs.asked.size(), 1);
    QVERIFY(f.editor.project.mapModified);
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта1", "Карта2", "Карта3", "Карта4"}));
}

void TestMapList::selectingAsksToSaveChanges_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("saved");

    QTest::newRow("unmodified") << false << false << false;
    QTest::newRow("yes saves") << true << true << true;
    QTest::newRow("no drops") << true << false << false;
}

// Each row places a wall at x 320 on Карта1 and switches to Карта2. The save question comes only
// when the map is marked modified.
void TestMapList::selectingAsksToSaveChanges()
{
    QFETCH(bool, modified);
    QFETCH(bool, answer);
    QFETCH(bool, saved);

    ListFixture f;
    f.addMaps({"Карта1", "Карта2"});
    f.click(1);
    f.editor.project.currentObjectName = "Кирпич";
    AddPlacedObject(f.editor.context, 320, 0);
    f.editor.project.mapModified = modified;
    f.editor.dialogs.yesNoAnswers = {answer};
    f.click(2);
    QCOMPARE(f.editor.dialogs.asked.contains("yesno:Сохранить изменения карты?"), modified);
    // Карта1's file holds the width, height and 0 lines and one wall line (4 lines); saving adds
    // the placed wall as a fifth. In every row the switch clears the modified flag and loads
    // Карта2, whose wall is at 32.
    QCOMPARE(ReadTextLines(f.mapFile("Карта1")).size(), saved ? 5 : 4);
    QVERIFY(!f.editor.project.mapModified);
    QCOMPARE(f.editor.project.currentMap, QStringLiteral("Карта2"));
    QCOMPARE(f.loadedXs(), QList<int>({32}));
}

void TestMapList::emptyNamedMapKeepsItsChanges_data()
{
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<QStringList>("asked");

    QTest::newRow("another map selected") << "switch" << QStringList({"yesno:Сохранить изменения карты?"});
    QTest::newRow("map test") << "test" << QStringList({"yesno:Сохранить изменения карты?"});
    QTest::newRow("program closed")
        << "close" << QStringList({"yesno:Закрыть конструктор?", "yesno:Сохранить изменения проекта?"});
}

// A map may be named with the empty text; it is a map like any other, not "no map".
void TestMapList::emptyNamedMapKeepsItsChanges()
{
    // Each row leaves the empty-named map a different way. In each case the yes answers must reach
    // a save that writes that map's file.
    QFETCH(QString, leaving);
    QFETCH(QStringList, asked);

    ListFixture f;
    f.addMaps({"Карта1"});
    // Gives the project a settings file copied from the install, which the program-close row works
    // with.
    QVERIFY(QFile::copy(f.editor.install.systemFile("Игра.fps"), ProjectSettingsPath(f.folder())));
    f.editor.mapList.setSelected(1);
    f.editor.dialogs.inputAnswers = {""};
    // Entry 1 is selected, so NewMap reselects and loads Карта1. The new empty-named map becomes
    // entry 2 and the click then makes it current.
    NewMap(f.editor.context);
    f.click(2);
    QCOMPARE(f.editor.project.currentMap, QString());
    f.editor.project.currentObjectName = "Кирпич";
    f.editor.project.currentObjectKind = "Стена";
    AddPlacedObject(f.editor.context, 64, 32);
    f.editor.project.mapModified = true;
    f.editor.dialogs.asked.clear();
    f.editor.dialogs.yesNoAnswers = {true, true};

    if (leaving == "switch")
        f.click(1);
    else if (leaving == "test")
        RunMapTest(f.editor.context);
    else
        QVERIFY(ConfirmLeaveProgram(f.editor.context));

    QCOMPARE(f.editor.dialogs.asked, asked);
    QVERIFY(!f.editor.dialogs.hasUnscripted());
    // The saved file is the empty name's map file, holding the wall placed at (64, 32).
    QCOMPARE(ReadTextLines(f.mapFile("")), QStringList({"2000", "2000", "0", "[Стена]Кирпич 64 32"}));
}

void TestMapList::namesTooLongForTheFilesAreRefused_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    // The longest file a map owns is its ceiling texture: the name, then "_потолок.png" (19 bytes
    // in UTF-8), within the 255 bytes of a file name.
    const QString cyrillic = QString(118, QChar(0x0416));    // Ж, two bytes each
    // 236 Latin letters take 236 bytes and 118 Cyrillic letters take 236 bytes. Adding the 19-byte
    // suffix gives exactly 255 in both cases, so one more letter passes the limit.
    const QString latin = QString(236, QLatin1Char('m'));
    for (const bool rename : {false, true}) {
        const char *operation = rename ? "rename: " : "new: ";
        QTest::addRow("%s118 Cyrillic letters", operation) << rename << cyrillic << true;
        QTest::addRow("%s119 Cyrillic letters", operation) << rename << cyrillic + QChar(0x0416) << false;
        QTest::addRow("%s236 Latin letters", operation) << rename << latin << true;
        QTest::addRow("%s237 Latin letters", operation) << rename << latin + QLatin1Char('m') << false;
    }
}

void TestMapList::namesTooLongForTheFilesAreRefused()
{
    QFETCH(bool, rename);
    QFETCH(QString, name);
    QFETCH(bool, accepted);

    ListFixture f;
    f.addMaps({"Карта1"});
    f.click(1);
    f.editor.dialogs.inputAnswers = {name};
    // Both commands ask for the name the same way, so one lambda runs either and the checks below
    // apply to both.
    const auto operation = [&] { rename ? RenameMap(f.editor.context) : NewMap(f.editor.context); };
    if (accepted) {
        operation();
    } else {
        try {
            operation();
            QFAIL("a name too long for its files was accepted");
        } catch (const VornikError &e) {
            // The message is printed if the check fails, so the test output shows what refused
            // message did appear.
            QVERIFY2(e.message().startsWith("Имя карты не принято: имя слишком длинное"), qPrintable(e.message()));
        }
    }
    QVERIFY(!f.editor.dialogs.hasUnscripted());
    // An accepted rename replaces the single entry, an accepted new map is added after Карта1, and
    // a refused name leaves the list as it was.
    const QStringList expected = accepted ? (rename ? QStringList{name} : QStringList{"Карта1", name})
                                          : QStringList{"Карта1"};
    QCOMPARE(entriesOf(f.editor.mapList), expected);
    // An accepted name really fits: its files are on disk under it.
    QCOMPARE(QFile::exists(f.ceiling(name)), accepted);
    QCOMPARE(QFile::exists(f.floor(name)), accepted);
    // Карта1's map file goes away only when it was renamed; NewMap writes no map file for the new
    // name.
    QCOMPARE(QFile::exists(f.mapFile("Карта1")), !(accepted && rename));
    if (accepted && rename)
        QVERIFY(QFile::exists(f.mapFile(name)));
}

// Deleting the selected first map asks one question and removes its map file and both textures.
// The track stays. Selection stays at entry 1, which now loads Карта2 (wall at 32).
void TestMapList::deletingTheFirstOfThree()
{
    ListFixture f;
    f.addMaps({"Карта1", "Карта2", "Карта3"});
    f.click(1);
    f.editor.project.mapModified = true;
    f.editor.dialogs.yesNoAnswers = {true};
    DeleteMap(f.editor.context);
    // The deleted map's changes are dropped: no save question, no file written back.
    QCOMPARE(f.editor.dialogs.asked, QStringList({"yesno:Удалить карту: Карта1 ?"}));
    QVERIFY(!QFile::exists(f.mapFile("Карта1")));
    QVERIFY(!QFile::exists(f.floor("Карта1")));
    QVERIFY(!QFile::exists(f.ceiling("Карта1")));
    QVERIFY(QFile::exists(f.track("Карта1")));
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта2", "Карта3"}));
    QCOMPARE(f.editor.mapList.selected(), 1);
    QCOMPARE(f.editor.project.currentMap, QStringLiteral("Карта2"));
    QCOMPARE(f.loadedXs(), QList<int>({32}));

    // Deleting the last map leaves an empty canvas and no current map.
    f.editor.dialogs.yesNoAnswers = {true, true};
    // Each delete asks and is answered yes, removing Карта2 and then Карта3.
    DeleteMap(f.editor.context);
    DeleteMap(f.editor.context);
    QVERIFY(f.editor.mapList.isEmpty());
    QVERIFY(f.editor.map.isEmpty());
    QVERIFY(!f.editor.project.currentMap);
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

// A no answer changes nothing: both entries stay, the file stays, and Карта2's one wall stays on
// the canvas.
void TestMapList::deletingCanBeDeclined()
{
    ListFixture f;
    f.addMaps({"Карта1", "Карта2"});
    f.click(2);
    f.editor.dialogs.yesNoAnswers = {false};
    DeleteMap(f.editor.context);
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта1", "Карта2"}));
    QVERIFY(QFile::exists(f.mapFile("Карта2")));
    QCOMPARE(f.editor.map.count(), 1);
}

// Moving never asks anything and never touches files or the current map; the selection follows the
// moved entry.
void TestMapList::movingChangesOnlyTheOrder()
{
    ListFixture f;
    f.addMaps({"Карта1", "Карта2", "Карта3"});
    f.click(2);
    MoveMapUp(f.editor.context);
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта2", "Карта1", "Карта3"}));
    QCOMPARE(f.editor.mapList.selected(), 1);
    QCOMPARE(f.editor.project.currentMap, QStringLiteral("Карта2"));
    QCOMPARE(ReadFileBytes(f.floor("Карта2")), QByteArray("floor Карта2"));
    // Moving up from entry 1 is a no-op, and moving down from the last entry below is one too.
    MoveMapUp(f.editor.context);
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта2", "Карта1", "Карта3"}));

    MoveMapDown(f.editor.context);
    MoveMapDown(f.editor.context);
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта1", "Карта3", "Карта2"}));
    QCOMPARE(f.editor.mapList.selected(), 3);
    MoveMapDown(f.editor.context);
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта1", "Карта3", "Карта2"}));
    QCOMPARE(f.editor.project.currentMap, QStringLiteral("Карта2"));
    QVERIFY(f.editor.dialogs.asked.isEmpty());
}

// Renaming moves the map file and both textures to the new name with their contents unchanged. The
// track keeps its old name. The name question offers the current name.
void TestMapList::renameMovesTheThreeFiles()
{
    ListFixture f;
    f.addMaps({"Карта1", "Карта2"});
    f.click(2);
    f.editor.dialogs.inputAnswers = {"Уровень"};
    RenameMap(f.editor.context);
    QCOMPARE(f.editor.dialogs.asked, QStringList({"input:Переименовать|Введите имя:|Карта2"}));
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта1", "Уровень"}));
    QVERIFY(!QFile::exists(f.mapFile("Карта2")));
    QVERIFY(!QFile::exists(f.floor("Карта2")));
    QVERIFY(!QFile::exists(f.ceiling("Карта2")));
    QCOMPARE(ReadTextLines(f.mapFile("Уровень")).last(), QStringLiteral("[Стена]Кирпич 32 0"));
    QCOMPARE(ReadFileBytes(f.floor("Уровень")), QByteArray("floor Карта2"));
    QCOMPARE(ReadFileBytes(f.ceiling("Уровень")), QByteArray("ceiling Карта2"));
    QVERIFY(QFile::exists(f.track("Карта2")));
    // The canvas still shows the renamed map; its next save goes to the new name.
    QCOMPARE(f.editor.project.currentMap, QStringLiteral("Уровень"));
}

// Entering the current name counts as a clash with itself, so "1" is appended. An empty answer to
// a rename changes nothing, unlike an empty answer to NewMap.
void TestMapList::renameOfTheUnchangedNameAppendsOne()
{
    ListFixture f;
    f.addMaps({"Карта1"});
    f.click(1);
    f.editor.dialogs.inputAnswers = {"Карта1"};
    RenameMap(f.editor.context);
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта11"}));
    QVERIFY(QFile::exists(f.mapFile("Карта11")));

    f.editor.dialogs.inputAnswers = {""};
    RenameMap(f.editor.context);
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Карта11"}));
}

// NewMap wrote no map file, and removing both textures leaves none of the three files to move.
// Each failed move is reported in map, floor, ceiling order, and the entry is renamed all the
// same.
void TestMapList::failedRenamesAreReported()
{
    ListFixture f;
    f.editor.dialogs.inputAnswers = {"Карта1"};
    NewMap(f.editor.context);
    QVERIFY(QFile::remove(f.floor("Карта1")));
    QVERIFY(QFile::remove(f.ceiling("Карта1")));
    f.editor.dialogs.asked.clear();
    f.editor.dialogs.inputAnswers = {"Уровень"};
    RenameMap(f.editor.context);
    QCOMPARE(f.editor.dialogs.asked,
             QStringList({"input:Переименовать|Введите имя:|Карта1", "message:Не могу переименовать карту!",
                          "message:Не могу переименовать текстуру пола!",
                          "message:Не могу переименовать текстуру потолка!"}));
    QCOMPARE(entriesOf(f.editor.mapList), QStringList({"Уровень"}));

    // A file of the new name already there is not replaced.
    f.addMaps({"Старая"});
    // Occupies only the floor texture name, so just that move fails. `mid(1)` skips the name
    // question.
    WriteFileBytes(f.floor("Новая"), "taken");
    f.editor.mapList.setSelected(2);
    f.editor.dialogs.asked.clear();
    f.editor.dialogs.inputAnswers = {"Новая"};
    RenameMap(f.editor.context);
    QCOMPARE(f.editor.dialogs.asked.mid(1), QStringList({"message:Не могу переименовать текстуру пола!"}));
    QCOMPARE(ReadFileBytes(f.floor("Новая")), QByteArray("taken"));
    QCOMPARE(ReadFileBytes(f.floor("Старая")), QByteArray("floor Старая"));
    QVERIFY(QFile::exists(f.ceiling("Новая")));
}

// Without openBareProject there is no project, so neither command asks anything or adds an entry.
void TestMapList::nothingHappensWithoutAProject()
{
    TestEditor editor;
    NewMap(editor.context);
    SelectMap(editor.context);
    QVERIFY(editor.dialogs.asked.isEmpty());
    QVERIFY(editor.mapList.isEmpty());
}

QTEST_GUILESS_MAIN(TestMapList)
#include "tst_map_list.moc"
