/*
 * Tests how maps are written and read through the editor context. SaveMap writes a CRLF text file
 * with the canvas width, the canvas height, a count line and one "tag x y" line per placed object
 * in Windows-1251, and LoadMap reads that file back into the MapDocument. The count line holds one
 * less than the number of object lines: four placements write 3, and an empty map writes -1. Each
 * test builds a MapFixture project, then writes bytes or calls SaveMap, then checks the entries,
 * the canvas size, mapModified, the progress calls and the messages recorded by the dialogs stub.
 * A failed load throws VornikError but keeps what it read, and the next save writes the unread
 * lines back.
 */
#include "core/error/vornik_error.h"
#include "core/map/map_document.h"
#include "core/map/map_operations.h"
#include "core/map/placed_icon_path.h"
#include "core/project/paths.h"
#include "core/project/project_save.h"
#include "core/text/text_file.h"
#include "support/test_editor.h"

#include <QtTest>

using namespace vornik;
using vornik::test::TestEditor;

namespace {

// "Стена" and "Кирпич" in Windows-1251.
const QByteArray kWallBytes = "\xD1\xF2\xE5\xED\xE0";
const QByteArray kBrickBytes = "\xCA\xE8\xF0\xEF\xE8\xF7";
// The tag as the file holds it; describe prints the same tag decoded, as "[Стена]Кирпич".
const QByteArray kBrickTag = "[" + kWallBytes + "]" + kBrickBytes;

// One line per entry: tag, position and size.
QStringList describe(const MapDocument &map)
{
    QStringList lines;
    for (const PlacedObject &entry : map.entries()) {
        // entry.size() comes from the icon picture, so an entry whose icon is not found prints
        // 0x0, as several loads rows expect.
        lines << QStringLiteral("%1 %2 %3 %4x%5")
                     .arg(entry.tag)
                     .arg(entry.position.x())
                     .arg(entry.position.y())
                     .arg(entry.size().width())
                     .arg(entry.size().height());
    }
    return lines;
}

// A project with the wall Кирпич and the door Дверь1, the wall selected in the object tree.
struct MapFixture {
    MapFixture()
    {
        editor.openBareProject();
        editor.addObject("Стена", "Кирпич");
        editor.addObject("Дверь", "Дверь1");
        // The selection matters because LoadMap takes the current object from the tree selection,
        // which loadTakesCurrentObjectFromSelection checks.
        editor.objectTree.setSelected(editor.objectTree.findText("[Стена]Кирпич"));
    }

    // The default name matches the "Карта1" passed to SaveMap and LoadMap in most tests.
    QString mapPath(const QString &name = "Карта1") const { return MapFilePath(editor.project.projectFolder, name); }
    void writeMap(const QByteArray &bytes, const QString &name = "Карта1") const { WriteFileBytes(mapPath(name), bytes); }
    // The path that a missing-icon message names; loads() puts it in place of each {name} in its
    // expected messages.
    QString iconPath(const QString &name) const
    {
        return PlacedIconPath(editor.project.projectFolder, name);
    }

    TestEditor editor;
};

} // namespace

class TestMapFile : public QObject {
    Q_OBJECT

private slots:
    void savesTheExactFormat();
    void emptyMapRoundTrip();
    void loads_data();
    void loads();
    void partialLoadKeepsTheUnreadLines_data();
    void partialLoadKeepsTheUnreadLines();
    void projectSaveKeepsTheUnreadLines();
    void oneMessageForAllMissingIcons();
    void missingFileKeepsCanvasSize();
    void loadTakesCurrentObjectFromSelection();
    void placingUsesTheCurrentObject();
    void clearingKeepsSizeAndFlag();
    void failedSaveHidesProgress();
};

void TestMapFile::savesTheExactFormat()
{
    MapFixture f;
    // AddPlacedObject called without a tag uses this current name and kind, giving "[Стена]Кирпич"
    // for the first three copies.
    f.editor.project.currentObjectName = "Кирпич";
    f.editor.project.currentObjectKind = "Стена";
    AddPlacedObject(f.editor.context, 64, 32);
    AddPlacedObject(f.editor.context, 96, 32);
    // A copy at -32 -32 is written to the file but dropped when the file is loaded, as the reload
    // below shows.
    AddPlacedObject(f.editor.context, -32, -32);
    AddPlacedObject(f.editor.context, -5, 7, "[Дверь]Дверь1");
    // Clears the fixture's own progress calls so that only the save's calls are compared.
    f.editor.progress.calls.clear();
    SaveMap(f.editor.context, "Карта1");

    // Four objects give a count line of 3. The literal is split before "1" because '1' is a hex
    // digit, and it would otherwise join the preceding \x escape.
    const QByteArray expected = "2000\r\n2000\r\n3\r\n" + kBrickTag + " 64 32\r\n" + kBrickTag + " 96 32\r\n"
                                + kBrickTag + " -32 -32\r\n[\xC4\xE2\xE5\xF0\xFC]\xC4\xE2\xE5\xF0\xFC" "1 -5 7\r\n";
    QCOMPARE(ReadFileBytes(f.mapPath()), expected);
    QCOMPARE(f.editor.progress.calls, QStringList({"text:Сохранение карты...", "show", "hide"}));

    // The parked copy is written but not read back.
    LoadMap(f.editor.context, "Карта1");
    QCOMPARE(describe(f.editor.map),
             QStringList({"[Стена]Кирпич 64 32 32x32", "[Стена]Кирпич 96 32 32x32", "[Дверь]Дверь1 -5 7 32x32"}));
    // Every placed tag has an icon, so the load asks nothing.
    QVERIFY(f.editor.dialogs.asked.isEmpty());
}

void TestMapFile::emptyMapRoundTrip()
{
    MapFixture f;
    SaveMap(f.editor.context, "Пустая");
    // With no objects the count line is -1.
    QCOMPARE(ReadFileBytes(f.mapPath("Пустая")), QByteArray("2000\r\n2000\r\n-1\r\n"));
    // An entry placed before the load shows that LoadMap replaces the document's entries rather
    // than adding to them.
    AddPlacedObject(f.editor.context, 0, 0, "[Стена]Кирпич");
    LoadMap(f.editor.context, "Пустая");
    QVERIFY(f.editor.map.isEmpty());
    QCOMPARE(f.editor.map.canvasSize(), QSize(2000, 2000));
}

void TestMapFile::loads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("canvasSize");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("error");          // the start of the load's error; empty for none
    QTest::addColumn<QStringList>("messages");   // {icon} stands for the object folder's icon path

    // Builds the start of the expected error: the 1-based file line number, the line text in
    // guillemets, then the conversion reason.
    const auto unread = [](int line, const QString &text, const QString &reason) {
        return QStringLiteral("Не удалось прочитать строку %1 карты Карта1:\n«%2»\n%3\n").arg(line).arg(text, reason);
    };
    // A count of 2 announces three object lines; only the line with both coordinates at -32 is
    // dropped, and -32 10 and 10 -32 stay.
    QTest::newRow("only -32 -32 is skipped")
        << "3000\r\n1500\r\n2\r\n" + kBrickTag + " -32 10\r\n" + kBrickTag + " -32 -32\r\n" + kBrickTag + " 10 -32\r\n"
        << QSize(3000, 1500) << QStringList({"[Стена]Кирпич -32 10 32x32", "[Стена]Кирпич 10 -32 32x32"})
        << QString() << QStringList();
    // "-032", "-$20" and "-0x20" all read as -32, so the value is compared, not the text; two of
    // the three lines are dropped.
    QTest::newRow("-32 -32 written otherwise is skipped too")
        << "2000\r\n2000\r\n2\r\n" + kBrickTag + " -032 -32\r\n" + kBrickTag + " -$20 -0x20\r\n" + kBrickTag + " 5 6\r\n"
        << QSize(2000, 2000) << QStringList({"[Стена]Кирпич 5 6 32x32"}) << QString() << QStringList();
    QTest::newRow("conversion error keeps the entries before it")
        << "2000\r\n2000\r\n2\r\n" + kBrickTag + " 64 32\r\n" + kBrickTag + " abc 32\r\n" + kBrickTag + " 0 0\r\n"
        << QSize(2000, 2000) << QStringList({"[Стена]Кирпич 64 32 32x32"})
        << unread(5, "[Стена]Кирпич abc 32", "'abc' is not a valid integer value") << QStringList();
    // The x is the text up to the first space and the y is all the rest, so "3 2" fails as one
    // value.
    QTest::newRow("bad y")
        << "2000\r\n2000\r\n0\r\n" + kBrickTag + " 64 3 2\r\n"
        << QSize(2000, 2000) << QStringList()
        << unread(4, "[Стена]Кирпич 64 3 2", "'3 2' is not a valid integer value") << QStringList();
    QTest::newRow("fewer lines than announced")
        << "2000\r\n2000\r\n5\r\n" + kBrickTag + " 64 32\r\n"
        << QSize(2000, 2000) << QStringList({"[Стена]Кирпич 64 32 32x32"})
        << unread(5, "", "'' is not a valid integer value") << QStringList();
    // An empty count line reads no objects and raises no error, although an object line follows.
    QTest::newRow("empty count line reads no objects")
        << "2000\r\n2000\r\n\r\n" + kBrickTag + " 64 32\r\n"
        << QSize(2000, 2000) << QStringList() << QString() << QStringList();
    // Empty width and height lines keep the default 2000x2000 without an error.
    QTest::newRow("empty size lines keep the size")
        << "\r\n\r\n0\r\n" + kBrickTag + " 1 2\r\n"
        << QSize(2000, 2000) << QStringList({"[Стена]Кирпич 1 2 32x32"}) << QString() << QStringList();
    QTest::newRow("bad width stops at once")
        << "wide\r\n2000\r\n0\r\n" + kBrickTag + " 1 2\r\n"
        << QSize(2000, 2000) << QStringList() << unread(1, "wide", "'wide' is not a valid integer value")
        << QStringList();
    // A lone LF also ends a line, and "$" and "0x" read as hex: $40 is 64 and 0x20 is 32.
    QTest::newRow("lone LF and hex coordinates")
        << "2000\n2000\n0\n" + kBrickTag + " $40 0x20\n"
        << QSize(2000, 2000) << QStringList({"[Стена]Кирпич 64 32 32x32"}) << QString() << QStringList();
    // Both ends of the int range are accepted; count 1 announces these two lines.
    QTest::newRow("coordinates at the ends of int")
        << "2000\r\n2000\r\n1\r\n" + kBrickTag + " 2147483647 -2147483648\r\n" + kBrickTag + " -2147483648 2147483630\r\n"
        << QSize(2000, 2000)
        << QStringList({"[Стена]Кирпич 2147483647 -2147483648 32x32", "[Стена]Кирпич -2147483648 2147483630 32x32"})
        << QString() << QStringList();
    // Both copies of the same missing icon get size 0x0, and the icon's path is named in only one
    // message.
    QTest::newRow("missing icon gives entries of no size and one message")
        << QByteArray("2000\r\n2000\r\n1\r\n[\xD1\xE2\xE5\xF2]\xCB\xE0\xEC\xEF\xE0 5 6\r\n"
                      "[\xD1\xE2\xE5\xF2]\xCB\xE0\xEC\xEF\xE0 7 8\r\n")
        << QSize(2000, 2000) << QStringList({"[Свет]Лампа 5 6 0x0", "[Свет]Лампа 7 8 0x0"}) << QString()
        << QStringList({"message:Не могу найти файл:{Лампа}"});
    QTest::newRow("missing icon is named before the unread line")
        << QByteArray("2000\r\n2000\r\n1\r\n[\xD1\xE2\xE5\xF2]\xCB\xE0\xEC\xEF\xE0 5 6\r\n"
                      "[\xD1\xE2\xE5\xF2]\xCB\xE0\xEC\xEF\xE0 7 y\r\n")
        << QSize(2000, 2000) << QStringList({"[Свет]Лампа 5 6 0x0"})
        << unread(5, "[Свет]Лампа 7 y", "'y' is not a valid integer value")
        << QStringList({"message:Не могу найти файл:{Лампа}"});
    // A name of ".." or one holding a path separator gets size 0x0 and a missing-file message for
    // the path built from that name.
    QTest::newRow("parent folder name reads no picture")
        << "2000\r\n2000\r\n0\r\n[" + kWallBytes + "].. 5 6\r\n"
        << QSize(2000, 2000) << QStringList({"[Стена].. 5 6 0x0"}) << QString()
        << QStringList({"message:Не могу найти файл:{..}"});
    QTest::newRow("name with a separator reads no picture")
        << "2000\r\n2000\r\n0\r\n[" + kWallBytes + "]../" + kBrickBytes + " 5 6\r\n"
        << QSize(2000, 2000) << QStringList({"[Стена]../Кирпич 5 6 0x0"}) << QString()
        << QStringList({"message:Не могу найти файл:{../Кирпич}"});
}

void TestMapFile::loads()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, canvasSize);
    QFETCH(QStringList, entries);
    QFETCH(QString, error);
    QFETCH(QStringList, messages);

    MapFixture f;
    // A picture just outside the objects folder, which a crafted tag must not reach.
    QVERIFY(QFile::copy(f.iconPath("Кирпич"), JoinPath(ResourcesPath(f.editor.project.projectFolder), "Иконка.bmp")));
    f.writeMap(file);
    // Set beforehand so that the check below proves the load itself clears the flag, on success
    // and on failure.
    f.editor.project.mapModified = true;
    QString thrown;
    // The error is caught so that the state checks below run for rows that fail too.
    try {
        LoadMap(f.editor.context, "Карта1");
    } catch (const VornikError &e) {
        thrown = e.message();
    }
    // Only the start is compared, because the error message may go on after the reason.
    QVERIFY2(error.isEmpty() ? thrown.isEmpty() : thrown.startsWith(error), qPrintable(thrown));
    QCOMPARE(describe(f.editor.map), entries);
    QCOMPARE(f.editor.map.canvasSize(), canvasSize);
    // What was loaded, in part or whole, is what the file holds: nothing to save yet.
    QVERIFY(!f.editor.project.mapModified);
    QVERIFY(!f.editor.progress.visible);
    // Every load starts with the clearing text and hides the progress exactly once, including when
    // it throws.
    QCOMPARE(f.editor.progress.calls.first(), QStringLiteral("text:Очистка карты..."));
    QCOMPARE(f.editor.progress.calls.last(), QStringLiteral("hide"));
    QCOMPARE(f.editor.progress.calls.count(QStringLiteral("hide")), 1);
    QStringList expectedMessages;
    // Replaces "{name}" with the icon path: "message:Не могу найти файл:{Лампа}" becomes the
    // prefix plus iconPath("Лампа"). This relies on '}' being the last character.
    for (QString message : messages) {
        const qsizetype open = message.indexOf('{');
        const QString name = message.mid(open + 1, message.size() - open - 2);
        expectedMessages << message.left(open) + f.iconPath(name);
    }
    QCOMPARE(f.editor.dialogs.asked, expectedMessages);
}

void TestMapFile::partialLoadKeepsTheUnreadLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QByteArray>("saved");   // the file written back by SaveMap with nothing changed

    const QByteArray a = kBrickTag + " 64 32\r\n";
    const QByteArray b = kBrickTag + " 96 32\r\n";
    const QByteArray bad = kBrickTag + " abc 32\r\n";
    const QByteArray parked = kBrickTag + " -32 -32\r\n";
    // One line is loaded; the bad line and everything after it go back out as they were, and the
    // count stays 3.
    QTest::newRow("bad line between sound ones")
        << "2000\r\n2000\r\n3\r\n" + a + bad + b + parked << 1 << "2000\r\n2000\r\n3\r\n" + a + bad + b + parked;
    // The 640x480 size read before the bad line is saved again.
    QTest::newRow("first object line bad")
        << "640\r\n480\r\n1\r\n" + bad + a << 0 << "640\r\n480\r\n1\r\n" + bad + a;
    // The parked copy is dropped on load, so two object lines remain and the count line becomes 1.
    QTest::newRow("a parked copy before the bad line goes, as on every load")
        << "2000\r\n2000\r\n2\r\n" + parked + bad + a << 0 << "2000\r\n2000\r\n1\r\n" + bad + a;
    // A count of 1 announces two object lines, so the third line is not kept.
    QTest::newRow("lines past the announced objects are not objects")
        << "2000\r\n2000\r\n1\r\n" + bad + a + b << 0 << "2000\r\n2000\r\n1\r\n" + bad + a;
    // The last unread line gets its CRLF back when saved.
    QTest::newRow("last line without its line end")
        << "2000\r\n2000\r\n1\r\n" + a + kBrickTag + " 1 z" << 1 << "2000\r\n2000\r\n1\r\n" + a + kBrickTag + " 1 z\r\n";
    // With a count of 4 and one line, only the loaded line is saved, and the count line is
    // rewritten as 0.
    QTest::newRow("fewer lines than announced keep nothing more")
        << "2000\r\n2000\r\n4\r\n" + a << 1 << "2000\r\n2000\r\n0\r\n" + a;
    // Reading stops at the width, so the canvas width 2000 is written and both object lines are
    // kept with count 1.
    QTest::newRow("bad width: the canvas width replaces it, every object line stays")
        << "wide\r\n2000\r\n1\r\n" + a + b << 0 << "2000\r\n2000\r\n1\r\n" + a + b;
    // Both lines after the bad count are kept, and the count is written as 1 for those two lines.
    QTest::newRow("bad count: every line after it stays")
        << "2000\r\n2000\r\nmany\r\n" + a + b << 0 << "2000\r\n2000\r\n1\r\n" + a + b;
}

void TestMapFile::partialLoadKeepsTheUnreadLines()
{
    QFETCH(QByteArray, file);
    QFETCH(int, loaded);
    QFETCH(QByteArray, saved);

    MapFixture f;
    f.writeMap(file);
    // The load throws, yet the map keeps the entries read before the bad line.
    QVERIFY_THROWS_EXCEPTION(VornikError, LoadMap(f.editor.context, "Карта1"));
    QCOMPARE(f.editor.map.count(), loaded);
    SaveMap(f.editor.context, "Карта1");
    QCOMPARE(ReadFileBytes(f.mapPath()), saved);
    QVERIFY(f.editor.dialogs.asked.isEmpty());
}

void TestMapFile::projectSaveKeepsTheUnreadLines()
{
    MapFixture f;
    // Adds Карта1 to the map list, selects it and makes it current, so that SaveProject writes
    // this map.
    f.editor.mapList.addSibling(0, "Карта1");
    f.editor.mapList.setSelected(1);
    f.editor.project.currentMap = "Карта1";
    const QByteArray tail = kBrickTag + " abc 32\r\n" + kBrickTag + " 0 0\r\n";
    f.writeMap("2000\r\n2000\r\n2\r\n" + kBrickTag + " 64 32\r\n" + tail);
    QVERIFY_THROWS_EXCEPTION(VornikError, LoadMap(f.editor.context, "Карта1"));
    // A copy placed after the partial load goes before the lines that were not read.
    AddPlacedObject(f.editor.context, 96, 32);
    QVERIFY(f.editor.project.mapModified);
    SaveProject(f.editor.context);
    QCOMPARE(ReadFileBytes(f.mapPath()),
             "2000\r\n2000\r\n3\r\n" + kBrickTag + " 64 32\r\n" + kBrickTag + " 96 32\r\n" + tail);
    QVERIFY(f.editor.dialogs.asked.isEmpty());

    // Clearing the map is the user's choice to drop everything, the unread lines included.
    ClearMap(f.editor.context, false);
    QVERIFY(f.editor.project.mapModified);
    SaveProject(f.editor.context);
    QCOMPARE(ReadFileBytes(f.mapPath()), QByteArray("2000\r\n2000\r\n-1\r\n"));
}

void TestMapFile::oneMessageForAllMissingIcons()
{
    MapFixture f;
    // 300 copies each of two objects without icons; the door Лампа shares the light's icon file.
    const QByteArray lamp = "[\xD1\xE2\xE5\xF2]\xCB\xE0\xEC\xEF\xE0";        // [Свет]Лампа
    const QByteArray doorLamp = "[\xC4\xE2\xE5\xF0\xFC]\xCB\xE0\xEC\xEF\xE0";  // [Дверь]Лампа
    const QByteArray ghost = "[" + kWallBytes + "]\xCF\xF0\xE8\xE7\xF0\xE0\xEA"; // [Стена]Призрак
    // A count of 900 announces 901 lines: 300 rounds of three, plus the brick line appended below.
    QByteArray file = "2000\r\n2000\r\n900\r\n";
    for (int copy = 0; copy < 300; ++copy) {
        const QByteArray position = " " + QByteArray::number(copy * 32) + " 0\r\n";
        file += lamp + position + ghost + position + doorLamp + position;
    }
    file += kBrickTag + " 0 64\r\n";
    f.writeMap(file);
    LoadMap(f.editor.context, "Карта1");
    // Every announced line is loaded, including the 900 whose icons are not found.
    QCOMPARE(f.editor.map.count(), 901);
    // One message names each missing icon path once, joined by newlines; Лампа appears once
    // although two kinds share it.
    QCOMPARE(f.editor.dialogs.asked,
             QStringList({"message:Не могу найти файл:" + f.iconPath("Лампа") + "\n" + f.iconPath("Призрак")}));
}

void TestMapFile::missingFileKeepsCanvasSize()
{
    MapFixture f;
    f.writeMap("4000\r\n3000\r\n0\r\n" + kBrickTag + " 64 32\r\n");
    LoadMap(f.editor.context, "Карта1");
    QCOMPARE(f.editor.map.count(), 1);
    f.editor.progress.calls.clear();
    // There is no file for "Нет": the load clears the map, keeps the last canvas size and throws
    // nothing.
    LoadMap(f.editor.context, "Нет");
    QVERIFY(f.editor.map.isEmpty());
    QCOMPARE(f.editor.map.canvasSize(), QSize(4000, 3000));
    QCOMPARE(f.editor.progress.calls, QStringList({"text:Очистка карты...", "show", "hide"}));
}

void TestMapFile::loadTakesCurrentObjectFromSelection()
{
    MapFixture f;
    // The file holds a single Дверь1 line, which the second load below uses.
    f.writeMap("2000\r\n2000\r\n0\r\n[\xC4\xE2\xE5\xF0\xFC]\xC4\xE2\xE5\xF0\xFC" "1 0 0\r\n");
    f.editor.project.currentObjectKind = "Свет";
    LoadMap(f.editor.context, "Карта1");
    QCOMPARE(f.editor.project.currentObjectName, QStringLiteral("Кирпич"));
    QCOMPARE(f.editor.project.currentObjectKind, QStringLiteral("Стена"));

    // On a category line the load leaves the last loaded name, and the kind as it was.
    f.editor.objectTree.setSelected(1);
    f.editor.project.currentObjectKind = "Свет";
    LoadMap(f.editor.context, "Карта1");
    QCOMPARE(f.editor.project.currentObjectName, QStringLiteral("Дверь1"));
    QCOMPARE(f.editor.project.currentObjectKind, QStringLiteral("Свет"));
}

void TestMapFile::placingUsesTheCurrentObject()
{
    MapFixture f;
    f.editor.project.currentObjectName = "Кирпич";
    f.editor.project.currentObjectKind = "Стена";
    const int first = AddPlacedObject(f.editor.context, 1, 2);
    // The explicit tag is used instead of the current kind.
    const int second = AddPlacedObject(f.editor.context, 3, 4, "[Дверь]Кирпич");
    // AddPlacedObject returns the index of the new entry.
    QCOMPARE(first, 0);
    QCOMPARE(second, 1);
    QCOMPARE(describe(f.editor.map), QStringList({"[Стена]Кирпич 1 2 32x32", "[Дверь]Кирпич 3 4 32x32"}));
    // One icon for all copies of the object.
    QCOMPARE(f.editor.map.entry(0).picture.get(), f.editor.map.entry(1).picture.get());
    // The painted icon has the template's bottom-left colour cleared.
    const QImage icon(f.iconPath("Кирпич"));
    const QImage &painted = *f.editor.map.entry(0).picture;
    // The bottom-left pixel (0, 31) of the painted icon is transparent.
    QCOMPARE(qAlpha(painted.pixel(0, 31)), 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Pixels with the template's bottom-left colour are skipped because they are cleared;
            // every other pixel matches the icon file.
            if (icon.pixel(x, y) != icon.pixel(0, 31))
                QCOMPARE(painted.pixel(x, y), icon.pixel(x, y));
        }
    }

    // The icon is not found: a message is shown, but the entry is still added at index 2 with size
    // 0x0.
    f.editor.project.currentObjectName = "Нет";
    AddPlacedObject(f.editor.context, 5, 6);
    QCOMPARE(f.editor.dialogs.asked, QStringList({"message:Не могу найти файл:" + f.iconPath("Нет")}));
    QCOMPARE(f.editor.map.entry(2).size(), QSize(0, 0));
}

void TestMapFile::clearingKeepsSizeAndFlag()
{
    MapFixture f;
    f.writeMap("640\r\n480\r\n0\r\n" + kBrickTag + " 64 32\r\n");
    LoadMap(f.editor.context, "Карта1");
    // Set so that the check below shows ClearMap leaves the flag as it was.
    f.editor.project.mapModified = true;
    f.editor.progress.calls.clear();
    ClearMap(f.editor.context, false);
    QVERIFY(f.editor.map.isEmpty());
    QCOMPARE(f.editor.map.canvasSize(), QSize(640, 480));
    QVERIFY(f.editor.project.mapModified);
    QCOMPARE(f.editor.progress.calls, QStringList({"text:Очистка карты...", "show", "hide"}));
}

void TestMapFile::failedSaveHidesProgress()
{
    MapFixture f;
    // Removing the maps folder makes creating the map file fail.
    QVERIFY(QDir(MapsFolderPath(f.editor.project.projectFolder)).removeRecursively());
    try {
        SaveMap(f.editor.context, "Карта1");
        QFAIL("saving into a missing folder did not fail");
    } catch (const VornikError &e) {
        // The error message starts with the quoted path of the file that could not be created.
        QVERIFY(e.message().startsWith(QStringLiteral("Cannot create file \"%1\".").arg(f.mapPath())));
    }
    // The progress is hidden even though the save threw.
    QVERIFY(!f.editor.progress.visible);
}

QTEST_GUILESS_MAIN(TestMapFile)
#include "tst_map_file.moc"
