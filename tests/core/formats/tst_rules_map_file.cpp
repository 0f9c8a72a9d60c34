#include "core/catalogue/copies_on_maps.h"
#include "core/checks/check_input.h"
#include "core/error/vornik_error.h"
#include "core/map/map_file.h"
#include "core/map/map_operations.h"
#include "core/project/paths.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"
#include "engine/core/formats/map_file.h"
#include "support/test_editor.h"

#include <QtTest>

#include <limits>
#include <optional>

using namespace vornik;
using vornik::test::TestEditor;

namespace {

const QString kTag = QStringLiteral("[Стена]Кирпич");
const QByteArray kTagBytes = EncodeCp1251(kTag);
const QString kMap = QStringLiteral("Карта2");

// A project with the wall Кирпич and the map Карта2 in the list, none of it on the canvas.
struct Fixture {
    Fixture()
    {
        editor.openBareProject();
        editor.addObject(QStringLiteral("Стена"), QStringLiteral("Кирпич"));
        editor.mapList.addSibling(0, kMap);
    }

    QString folder() const { return editor.project.projectFolder; }
    QString mapPath() const { return MapFilePath(folder(), kMap); }

    TestEditor editor;
};

// What one reader made of one object line: its place when it read the line.
using Reading = std::optional<QPoint>;

// The rules themselves: the header, then the line.
Reading byRules(const QByteArray &file)
{
    formats::MapFileLines lines(BytesView(file));
    formats::ReadMapHeader(lines);
    const formats::MapObjectLine line = formats::ParseObjectLine(lines.next());
    return line.isRead() ? Reading(QPoint(line.position().x, line.position().y)) : std::nullopt;
}

// The editor's load: the line is an entry, or the load stops at it and keeps it unread.
Reading byLoad(Fixture &f)
{
    try {
        LoadMap(f.editor.context, kMap);
    } catch (const VornikError &) {
        if (f.editor.map.count() != 0 || f.editor.map.unreadLines().size() != 1)
            return QPoint(-1, -1);   // neither reading: never expected
        return std::nullopt;
    }
    if (f.editor.map.count() != 1 || !f.editor.map.unreadLines().isEmpty())
        return QPoint(-2, -2);
    return f.editor.map.entry(0).position;
}

// The checks' reading: a copy, or an unread line.
Reading bySnapshot(Fixture &f)
{
    const MapSnapshot map = ReadMapSnapshot(f.folder(), kMap);
    if (map.copies.size() == 1 && map.unreadLines.isEmpty())
        return map.copies.front().position;
    if (map.copies.empty() && map.unreadLines.size() == 1)
        return std::nullopt;
    return QPoint(-3, -3);
}

constexpr int kSmallest = std::numeric_limits<int>::min();

} // namespace

Q_DECLARE_METATYPE(Reading)

class TestRulesMapFile : public QObject {
    Q_OBJECT

private slots:
    void hostileObjectLines_data();
    void hostileObjectLines();
    void removingCopiesKeepsUnreadLines_data();
    void removingCopiesKeepsUnreadLines();
    void header_data();
    void header();
    void cutShortFileIsOneUnreadLine();
    void writesTheFileForm();
};

void TestRulesMapFile::hostileObjectLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Reading>("reading");

    const QByteArray t = kTagBytes;
    QTest::newRow("plain") << t + " 5 6" << Reading(QPoint(5, 6));
    QTest::newRow("signs and leading zeros") << t + " +5 -006" << Reading(QPoint(5, -6));
    QTest::newRow("hexadecimal wraps to negative") << t + " $FFFFFFFF 0x20" << Reading(QPoint(-1, 32));
    QTest::newRow("ends of int") << t + " 2147483647 -2147483648" << Reading(QPoint(2147483647, kSmallest));
    QTest::newRow("x past int") << t + " 2147483648 5" << Reading();
    QTest::newRow("y below int") << t + " 5 -2147483649" << Reading();
    QTest::newRow("twenty digits") << t + " 99999999999999999999 1" << Reading();
    QTest::newRow("hexadecimal past 32 bits") << t + " 0x100000000 1" << Reading();
    QTest::newRow("two spaces before x") << t + "  5 6" << Reading();
    QTest::newRow("two spaces before y") << t + " 5  6" << Reading();
    QTest::newRow("space at the end") << t + " 5 6 " << Reading();
    QTest::newRow("third number") << t + " 5 6 7" << Reading();
    QTest::newRow("missing y") << t + " 5" << Reading();
    QTest::newRow("tag alone") << t << Reading();
    QTest::newRow("empty line") << QByteArray() << Reading();
    QTest::newRow("no tag before the numbers") << QByteArray(" 5 6") << Reading();
    QTest::newRow("TAB instead of a space") << t + "\t5 6" << Reading();
    QTest::newRow("sign alone") << t + " - 6" << Reading();
    QTest::newRow("NUL after y") << t + " 5 6" + QByteArray(1, '\0') << Reading();
    QTest::newRow("name leading out of the folder is still a line")
        << "[" + EncodeCp1251("Стена") + "]../x 5 6" << Reading(QPoint(5, 6));
    QTest::newRow("text without a kind is still a line") << EncodeCp1251("Кирпич") + " 5 6" << Reading(QPoint(5, 6));
}

// Every reader of map files takes the same object lines and refuses the same ones.
void TestRulesMapFile::hostileObjectLines()
{
    QFETCH(QByteArray, line);
    QFETCH(Reading, reading);

    Fixture f;
    const QByteArray file = "2000\r\n2000\r\n0\r\n" + line + "\r\n";
    WriteFileBytes(f.mapPath(), file);
    QCOMPARE(byRules(file), reading);
    QCOMPARE(bySnapshot(f), reading);
    QCOMPARE(byLoad(f), reading);
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

void TestRulesMapFile::removingCopiesKeepsUnreadLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("removed");

    const QByteArray t = kTagBytes;
    QTest::newRow("another copy") << t + " 7 8" << true;
    QTest::newRow("parked copy") << t + " -32 -32" << true;
    QTest::newRow("unread line of the object") << t + " abc 8" << false;
    QTest::newRow("x past int") << t + " 2147483648 8" << false;
    QTest::newRow("space at the end") << t + " 7 8 " << false;
    QTest::newRow("another object") << "[" + EncodeCp1251("Стена") + "]x 7 8" << false;
}

// "Убрать их с карт" removes the copies it counted, no line the count left out.
void TestRulesMapFile::removingCopiesKeepsUnreadLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, removed);

    Fixture f;
    WriteFileBytes(f.mapPath(), "2000\r\n2000\r\n1\r\n" + kTagBytes + " 5 6\r\n" + line + "\r\n");
    f.editor.dialogs.yesNoAnswers = {true};
    OfferToRemoveCopies(f.editor.context, kTag);
    QCOMPARE(f.editor.dialogs.asked.size(), 1);
    QVERIFY(!f.editor.dialogs.hasUnscripted());
    const QByteArray expected = removed ? QByteArray("2000\r\n2000\r\n-1\r\n") : "2000\r\n2000\r\n0\r\n" + line + "\r\n";
    QCOMPARE(ReadFileBytes(f.mapPath()), expected);
}

void TestRulesMapFile::header_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<qint64>("objectLines");   // -1: the count cannot be read
    QTest::addColumn<QSize>("canvasSize");     // as the checks take it

    QTest::newRow("plain") << QByteArray("3000\r\n1500\r\n1\r\n") << qint64(2) << QSize(3000, 1500);
    QTest::newRow("empty count") << QByteArray("3000\r\n1500\r\n\r\n") << qint64(0) << QSize(3000, 1500);
    QTest::newRow("negative count") << QByteArray("3000\r\n1500\r\n-5\r\n") << qint64(0) << QSize(3000, 1500);
    QTest::newRow("largest count") << QByteArray("3000\r\n1500\r\n2147483647\r\n") << qint64(2147483648) << QSize(3000, 1500);
    QTest::newRow("count past int") << QByteArray("3000\r\n1500\r\n2147483648\r\n") << qint64(-1) << QSize(3000, 1500);
    QTest::newRow("count with a space") << QByteArray("3000\r\n1500\r\n 1\r\n") << qint64(-1) << QSize(3000, 1500);
    QTest::newRow("words") << QByteArray("wide\r\n\r\nmany\r\n") << qint64(-1) << QSize(2000, 2000);
    QTest::newRow("lone LF and CR") << QByteArray("$10\n0x20\r3\r\n") << qint64(4) << QSize(16, 32);
    QTest::newRow("empty file") << QByteArray() << qint64(0) << QSize(2000, 2000);
}

// The header as the rules read it, and as the checks and the removal of copies take it.
void TestRulesMapFile::header()
{
    QFETCH(QByteArray, header);
    QFETCH(qint64, objectLines);
    QFETCH(QSize, canvasSize);

    formats::MapFileLines lines(BytesView(header));
    const std::optional<std::int64_t> read = formats::ReadMapHeader(lines).objectLines();
    QCOMPARE(read.value_or(-1), objectLines);

    Fixture f;
    WriteFileBytes(f.mapPath(), header);
    const MapSnapshot map = ReadMapSnapshot(f.folder(), kMap);
    QCOMPARE(map.state == MapSnapshot::State::Unreadable, objectLines < 0);
    QCOMPARE(map.canvasSize, canvasSize);
    QVERIFY(map.copies.empty());
}

// A count past the file's end: the checks report the first missing line, as the editor's load
// does, and read no further (the largest count is read in the header's table).
void TestRulesMapFile::cutShortFileIsOneUnreadLine()
{
    Fixture f;
    WriteFileBytes(f.mapPath(), "2000\r\n2000\r\n3\r\n" + kTagBytes + " 5 6\r\n");
    const MapSnapshot map = ReadMapSnapshot(f.folder(), kMap);
    QCOMPARE(map.copies.size(), std::size_t(1));
    QCOMPARE(map.unreadLines, QStringList{QString()});

    QVERIFY_THROWS_EXCEPTION(VornikError, LoadMap(f.editor.context, kMap));
    QCOMPARE(f.editor.map.count(), 1);
    QVERIFY(f.editor.map.unreadLines().isEmpty());
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

// The file the editor saves is the rules' writing: the header counts every object line.
void TestRulesMapFile::writesTheFileForm()
{
    formats::MapFileWriter writer(640, 480, 3);
    writer.addObject(kTagBytes.toStdString(), {kSmallest, 7});
    writer.addObject(kTagBytes.toStdString(), formats::kOffMapPosition);
    writer.addKeptLine("x y");
    const QByteArray expected = "640\r\n480\r\n2\r\n" + kTagBytes + " -2147483648 7\r\n" + kTagBytes + " -32 -32\r\nx y\r\n";
    QCOMPARE(ByteArrayOf(writer.bytes()), expected);

    std::vector<PlacedObject> entries(2);
    entries[0].tag = kTag;
    entries[0].position = QPoint(kSmallest, 7);
    entries[1].tag = kTag;
    entries[1].position = kOffMapPosition;
    QCOMPARE(FormatMapFile(QSize(640, 480), entries, {"x y"}), expected);
}

QTEST_MAIN(TestRulesMapFile)
#include "tst_rules_map_file.moc"
