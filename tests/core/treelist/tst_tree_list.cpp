/*
 * Checks TreeList, an outline kept as lines whose leading tabs give depth: loading files, the
 * line-length limit, saving exact bytes, finding text, adding, removing and selecting items, and
 * refusal of bad indexes. Read cases run through addReadRow once against formats::TreeList, which
 * takes UTF-8, and once against the editor's TreeList, and both must give the same lines and
 * error. Items are numbered from 1 in line order, and 0 stands for no item, both as the selection
 * and as the anchor for adding a root node. Each read case writes a fresh numbered file into m_dir
 * and loads it over a tree that already holds nodes, so it also checks that loading replaces them.
 */
#include "core/error/messages.h"
#include "core/text/formats_bridge.h"
#include "core/treelist/tree_list.h"
#include "engine/core/formats/tree_list.h"
#include "support/error_of.h"
#include "support/formats_sides.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace vornik;
using vornik::test::ErrorOf;
using vornik::test::FormatsErrorOf;
using vornik::test::kSides;
using vornik::test::Side;

namespace {

// The tree used by the operation tests:
// 1 A, 2 A1, 3 A1a, 4 A2, 5 B, 6 B1.
const QStringList kSampleLines = {"A", "\tA1", "\t\tA1a", "\tA2", "B", "\tB1"};

// Builds through addLine, so every line passes the same depth rules as a line read from a file,
// and a line those rules refuse throws.
TreeList treeOfLines(const QStringList &lines)
{
    TreeList tree;
    for (const QString &line : lines)
        tree.addLine(line);
    return tree;
}

// 'x' is one byte in Windows-1251 and one UTF-16 unit, so repeated(n) and repeatedText(n) are the
// same line in file and tree form.
QByteArray repeated(qsizetype length)
{
    return QByteArray(length, 'x');
}

QString repeatedText(qsizetype length)
{
    return QString(length, QLatin1Char('x'));
}

// A case of reading a file, run through the file rules themselves and through the editor's
// wrapper of them.
void addReadRow(const char *name, const QByteArray &bytes, const QStringList &lines, const QString &error)
{
    // Adds one row per side, named for example "empty file, " followed by the side's name.
    for (const auto &[sideName, side] : kSides)
        QTest::addRow("%s, %s", name, sideName) << side << bytes << lines << error;
}

// What a load left: its error, the tree's lines, its count and the selected item.
struct Loaded {
    QString error;
    QStringList lines;
    // Both stay 0 if the load leaves the tree empty.
    int count = 0;
    int selected = 0;
};

// Loads the file into a tree that already holds other nodes, the second one selected.
Loaded loadOverOldTree(Side side, const QString &path)
{
    Loaded loaded;
    // The formats side takes and gives UTF-8, so its lines are turned back into QStrings and both
    // sides compare alike.
    if (side == Side::Formats) {
        formats::TreeList tree;
        tree.addLine("old");
        tree.addLine("\told child");
        // A selection of 2 is left over from the old tree; checkRead expects 1 or 0 after the
        // load, so a stale selection would show.
        tree.setSelected(2);
        // The error is caught as text and is empty when load does not throw, as the rows without
        // an error expect.
        loaded.error = FormatsErrorOf([&] { tree.load(FormatsPath(path)); });
        loaded.lines = TextsOfUtf8(tree.lines());
        loaded.count = tree.count();
        loaded.selected = tree.selected();
    } else {
        TreeList tree = treeOfLines({"old", "\told child"});
        tree.setSelected(2);
        loaded.error = ErrorOf([&] { tree.load(path); });
        loaded.lines = tree.lines();
        loaded.count = tree.count();
        loaded.selected = tree.selected();
    }
    return loaded;
}

} // namespace

// Every row's test file lives in one QTemporaryDir for the life of this object.
class TestTreeList : public QObject {
    Q_OBJECT

private slots:
    void init();

    void readsFiles_data();
    void readsFiles();
    void lineLengthLimit_data();
    void lineLengthLimit();
    void missingFileLeavesTree();

    void savesExactBytes();
    void roundTrip();
    void spaceIndentedFileSavesTabs();
    void emptyListRoundTrip();

    void findsText_data();
    void findsText();

    void operations_data();
    void operations();
    void selectionOfEmptyTree();
    void invalidIndex_data();
    void invalidIndex();

    void addsLines_data();
    void addsLines();

private:
    void addReadRowColumns();
    void checkRead();
    QString writeFile(const QByteArray &bytes);
    QByteArray readFile(const QString &path);

    QTemporaryDir m_dir;
    // Numbers the files written so far, so each row writes its own file: the first call gives
    // list1.list.
    int m_fileNumber = 0;
};

void TestTreeList::init()
{
    QVERIFY(m_dir.isValid());
}

QString TestTreeList::writeFile(const QByteArray &bytes)
{
    // Pre-increment gives every call a name no earlier call used.
    const QString path = m_dir.filePath(QStringLiteral("list%1.list").arg(++m_fileNumber));
    QFile file(path);
    // A test file that cannot be written makes every later check meaningless, so the run stops.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return path;
}

QByteArray TestTreeList::readFile(const QString &path)
{
    QFile file(path);
    // A marker instead of empty bytes, so a missing file never compares equal to an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void TestTreeList::addReadRowColumns()
{
    QTest::addColumn<Side>("side");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");   // lines view after loading, the kept part on an error
    QTest::addColumn<QString>("error");
}

// Loads the file into a tree that already holds other nodes: loading must replace them.
void TestTreeList::checkRead()
{
    QFETCH(Side, side);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QString, error);

    const Loaded loaded = loadOverOldTree(side, writeFile(bytes));
    QCOMPARE(loaded.error, error);
    QCOMPARE(loaded.lines, lines);
    QCOMPARE(loaded.count, lines.size());
    // After a load the first item is selected, or none when no line was kept, also when an error
    // leaves only part of the file.
    QCOMPARE(loaded.selected, lines.isEmpty() ? 0 : 1);
}

void TestTreeList::readsFiles_data()
{
    addReadRowColumns();
    const QString loadError = messages::fileLoadError();

    // Climbing up by any number of levels is allowed; only stepping down by more than one is
    // refused, as the error rows show.
    addReadRow("tabs give depth, shallower by two",
               QByteArray("A\r\n\tB\r\n\t\tC\r\nD\r\n"), QStringList{"A", "\tB", "\t\tC", "D"}, QString());
    addReadRow("spaces give depth", QByteArray("A\r\n B\r\n  C\r\n"), QStringList{"A", "\tB", "\t\tC"}, QString());
    // A space and a tab count one level each, so both " \t" and "\t " give depth 2.
    addReadRow("space and tab each one level",
               QByteArray("A\r\n\tB\r\n \tC\r\n\t D\r\n"), QStringList{"A", "\tB", "\t\tC", "\t\tD"}, QString());
    addReadRow("trailing spaces stay", QByteArray("A  \r\n\tB \r\n"), QStringList{"A  ", "\tB "}, QString());
    addReadRow("spaces inside stay", QByteArray("A b\tc\r\n"), QStringList{"A b\tc"}, QString());
    // A CR ends a line and one LF right after it is skipped; an LF anywhere else is text of the
    // line.
    addReadRow("lone LF is text", QByteArray("A\nB\r\nC\n"), QStringList{"A\nB", "C\n"}, QString());
    addReadRow("lone CR ends a line", QByteArray("A\rB\rC"), QStringList{"A", "B", "C"}, QString());
    addReadRow("only one LF after CR is skipped", QByteArray("A\r\n\nB\r\n"), QStringList{"A", "\nB"}, QString());
    // The first CR ends A, the second ends an empty line, and the LF after it is skipped.
    addReadRow("CR CR LF is an empty line", QByteArray("A\r\r\nB"), QStringList{"A", "", "B"}, QString());
    addReadRow("last line without line end", QByteArray("A\r\n\tB"), QStringList{"A", "\tB"}, QString());
    addReadRow("empty line is depth 0",
               QByteArray("A\r\n\tB\r\n\r\n\tC\r\n"), QStringList{"A", "\tB", "", "\tC"}, QString());
    addReadRow("only a line end", QByteArray("\r\n"), QStringList{""}, QString());
    addReadRow("empty file", QByteArray(), QStringList{}, QString());
    // Byte 0x1A ends the data: the part of the line before it is kept, nothing after it is read.
    addReadRow("end mark inside a line", QByteArray("A\r\nB\x1A" "C\r\nD"), QStringList{"A", "B"}, QString());
    addReadRow("end mark at line start", QByteArray("A\r\n\x1A\r\nB"), QStringList{"A"}, QString());
    addReadRow("end mark first", QByteArray("\x1A" "A\r\n"), QStringList{}, QString());
    // The line after the mark would be refused for depth, but it is never checked.
    addReadRow("end mark hides bad lines", QByteArray("A\r\n\x1A\t\t\tB"), QStringList{"A"}, QString());
    addReadRow("Windows-1251 text",
               QByteArray("\xC8\xE3\xF0\xEE\xEA\xE8\r\n\t[\xC8\xE3\xF0\xEE\xEA]\xC3\xE5\xF0\xEE\xE9\r\n"),
               QStringList{"Игроки", "\t[Игрок]Герой"}, QString());
    // With one TAB on the first line every line is read one level shallower, giving A, its child B
    // and C; a later depth-0 line would then climb above the first, which the error rows refuse.
    addReadRow("first line at depth 1 is a root child",
               QByteArray("\tA\r\n\t\tB\r\n\tC\r\n"), QStringList{"A", "\tB", "C"}, QString());

    addReadRow("a tree", QByteArray("A\r\n\tB\r\n\t\tC\r\n\tD\r\nE\r\n"), QStringList{"A", "\tB", "\t\tC", "\tD", "E"},
               QString());
    addReadRow("cyrillic", QByteArray("\xd1\xf2\xe5\xed\xfb\r\n\t\xa8\r\n"), QStringList{"Стены", "\tЁ"}, QString());
    addReadRow("spaces indent", QByteArray("A\r\n B\r\n"), QStringList{"A", "\tB"}, QString());
    addReadRow("lone LF belongs to the line", QByteArray("A\nB\r\n"), QStringList{"A\nB"}, QString());
    addReadRow("one LF after CR is the line end", QByteArray("A\r\n\nB"), QStringList{"A", "\nB"}, QString());
    addReadRow("no last line end", QByteArray("A\r\nB"), QStringList{"A", "B"}, QString());
    addReadRow("end-of-data byte", QByteArray("A\r\n\x1a\x42\r\n"), QStringList{"A"}, QString());

    // Depth 2 with nothing above is refused at once, so no line is kept.
    addReadRow("first line at depth 2", QByteArray("\t\tA\r\nB\r\n"), QStringList{}, loadError);
    // On an error the lines read before it stay in the tree and the rest are dropped.
    addReadRow("deeper by two keeps earlier lines",
               QByteArray("A\r\n\tB\r\n\t\t\tC\r\nD\r\n"), QStringList{"A", "\tB"}, loadError);
    // Two spaces count two levels, one more than A allows.
    addReadRow("deeper by two with spaces", QByteArray("A\r\n  B\r\n"), QStringList{"A"}, loadError);
    addReadRow("above the first line", QByteArray("\tA\r\nB\r\n"), QStringList{"A"}, loadError);
    addReadRow("climb above the root", QByteArray("\tA\r\n\t\tB\r\nC\r\nD\r\n"), QStringList{"A", "\tB"}, loadError);
    addReadRow("empty line after a first line at depth 1", QByteArray("\tA\r\n\r\n"), QStringList{"A"}, loadError);
    addReadRow("bad last line without line end", QByteArray("A\r\n\t\tB"), QStringList{"A"}, loadError);
    // A line over the limit gives its own message rather than the load error.
    addReadRow("too long line keeps earlier lines",
               (QByteArray("A\r\n\tB\r\n") + repeated(5000) + "\r\nC\r\n"),
               QStringList{"A", "\tB"}, messages::lineTooLong());
}

void TestTreeList::readsFiles()
{
    checkRead();
}

// A line, with the CR or end mark that ends it, must fit in 4096 bytes wherever it starts;
// a last line ended by the end of the file may fill all 4096.
void TestTreeList::lineLengthLimit_data()
{
    addReadRowColumns();
    const QString tooLong = messages::lineTooLong();

    // 4095 bytes and the CR come to exactly 4096.
    addReadRow("4095 and CR at file start",
               (repeated(4095) + "\r\nB"), QStringList{repeatedText(4095), "B"}, QString());
    addReadRow("4095 and CR after a line",
               ("A\r\n" + repeated(4095) + "\r\nB"), QStringList{"A", repeatedText(4095), "B"}, QString());
    // 4096 bytes and the CR come to 4097, one too many.
    addReadRow("4096 and CR", ("A\r\n" + repeated(4096) + "\r\nB"), QStringList{"A"}, tooLong);
    addReadRow("4096 and CR at file start", (repeated(4096) + "\r\n"), QStringList{}, tooLong);
    // The TAB is part of the 4097 bytes: 1 + 4095 + CR.
    addReadRow("indentation counts", ("A\r\n\t" + repeated(4095) + "\r\n"), QStringList{"A"}, tooLong);
    // The lone LF and the x after it are line text: 4094 + 1 + 1 + CR = 4097.
    addReadRow("lone LF counts", ("A\r\n" + repeated(4094) + "\nx\r\n"), QStringList{"A"}, tooLong);

    // 800 lines of 5 bytes put the long line's start at byte 4000 of the file.
    QByteArray shortLines;
    QStringList shortTexts;
    for (int i = 0; i < 800; ++i) {
        shortLines += "abc\r\n";
        shortTexts << "abc";
    }
    // The line starts at byte 4000, so the limit must hold wherever a line starts, not only at the
    // start of the file.
    addReadRow("4095 and CR starting mid-buffer",
               (shortLines + repeated(4095) + "\r\nB"),
               (shortTexts + QStringList{repeatedText(4095), "B"}), QString());
    addReadRow("4096 and CR starting mid-buffer", (shortLines + repeated(4096) + "\r\nB"), shortTexts, tooLong);

    // Without a CR or end mark the last line may fill all 4096 bytes.
    addReadRow("last line of 4096 without line end",
               ("A\r\n" + repeated(4096)), QStringList{"A", repeatedText(4096)}, QString());
    addReadRow("last line of 4097 without line end", ("A\r\n" + repeated(4097)), QStringList{"A"}, tooLong);
    // The end mark counts like a CR: 4095 + 1 = 4096 fits.
    addReadRow("4095 and end mark",
               ("A\r\n" + repeated(4095) + "\x1A"), QStringList{"A", repeatedText(4095)}, QString());
    addReadRow("longest line", repeated(4095) + "\r\n", QStringList{repeatedText(4095)}, QString());
    addReadRow("longest last line", repeated(4096), QStringList{repeatedText(4096)}, QString());
    addReadRow("line too long", "A\r\n" + repeated(4096) + "\r\nB\r\n", QStringList{"A"}, tooLong);
    // 4096 bytes and the end mark come to 4097, so the mark does not save the line.
    addReadRow("last line too long before the end byte", repeated(4096) + "\x1a", QStringList{}, tooLong);
    addReadRow("4096 and end mark", ("A\r\n" + repeated(4096) + "\x1A"), QStringList{"A"}, tooLong);
}

void TestTreeList::lineLengthLimit()
{
    checkRead();
}

// A file that cannot be opened leaves the tree and its selection untouched, unlike a bad line,
// which replaces the tree with the part read so far.
void TestTreeList::missingFileLeavesTree()
{
    TreeList tree = treeOfLines(kSampleLines);
    tree.setSelected(4);
    const QString path = m_dir.filePath(QStringLiteral("absent.list"));

    const QString error = ErrorOf([&] { tree.load(path); });
    QVERIFY2(error.startsWith(QStringLiteral("Cannot open file \"")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("absent.list")), qPrintable(error));
    QCOMPARE(tree.lines(), kSampleLines);
    QCOMPARE(tree.selected(), 4);
}

void TestTreeList::savesExactBytes()
{
    TreeList tree;
    // Adding a sibling of 0 makes a root node; on an empty tree it gets index 1.
    const int players = tree.addSibling(0, QStringLiteral("Игроки"));
    tree.addChild(players, QStringLiteral("[Игрок]Герой"));
    tree.addSibling(players, QStringLiteral("Аптечки"));

    // Saving replaces a longer file as a whole.
    const QString path = writeFile(QByteArray(200, 'z') + "\r\n");
    tree.save(path);
    // Windows-1251 bytes with CRLF after every line, the last included; nothing of the 202 old
    // bytes remains.
    QCOMPARE(readFile(path),
             QByteArray("\xC8\xE3\xF0\xEE\xEA\xE8\r\n"
                        "\t[\xC8\xE3\xF0\xEE\xEA]\xC3\xE5\xF0\xEE\xE9\r\n"
                        "\xC0\xEF\xF2\xE5\xF7\xEA\xE8\r\n"));
}

// Covers trailing spaces, a TAB inside text, depth 3 and empty texts at depths 0 and 1.
void TestTreeList::roundTrip()
{
    TreeList tree;
    const int first = tree.addSibling(0, QStringLiteral("Стены"));
    const int wall = tree.addChild(first, QStringLiteral("[Стена]Кирпич"));
    const int deep = tree.addChild(wall, QStringLiteral("глубже  "));
    tree.addChild(deep, QStringLiteral("ещё глубже"));
    tree.addSibling(wall, QStringLiteral("[Стена]Камень с пробелом"));
    tree.addSibling(0, QString());
    const int last = tree.addSibling(0, QStringLiteral("ЯЁя ёлка\tтаб"));
    tree.addChild(last, QString());

    const QString path = m_dir.filePath(QStringLiteral("round.list"));
    tree.save(path);
    TreeList loaded;
    loaded.load(path);
    QCOMPARE(loaded.lines(), tree.lines());
    // Besides equal lines, each item must come back with the same depth and text.
    for (int item = 1; item <= tree.count(); ++item) {
        QCOMPARE(loaded.depth(item), tree.depth(item));
        QCOMPARE(loaded.text(item), tree.text(item));
    }

    const QString again = m_dir.filePath(QStringLiteral("again.list"));
    loaded.save(again);
    // Saving a loaded tree again gives the same bytes as the first save.
    QCOMPARE(readFile(again), readFile(path));
}

void TestTreeList::spaceIndentedFileSavesTabs()
{
    TreeList fromSpaces;
    fromSpaces.load(writeFile("A\r\n B\r\n  C\r\n D\r\nE"));
    TreeList fromTabs;
    fromTabs.load(writeFile("A\r\n\tB\r\n\t\tC\r\n\tD\r\nE"));
    // Space indentation loads into the same lines as TAB indentation.
    QCOMPARE(fromSpaces.lines(), fromTabs.lines());

    const QString path = m_dir.filePath(QStringLiteral("tabs.list"));
    fromSpaces.save(path);
    // Saving writes TABs and puts CRLF after E, which had no line end in the file.
    QCOMPARE(readFile(path), QByteArray("A\r\n\tB\r\n\t\tC\r\n\tD\r\nE\r\n"));
}

void TestTreeList::emptyListRoundTrip()
{
    TreeList maps = treeOfLines({"Карта1", "Карта2"});
    maps.remove(2);
    maps.remove(1);
    // Removing every item leaves no selection.
    QCOMPARE(maps.selected(), 0);

    const QString path = writeFile("Карта1\r\n");
    maps.save(path);
    QVERIFY(QFileInfo::exists(path));
    // Saving an empty tree still writes the file, now empty, over the old line.
    QCOMPARE(QFileInfo(path).size(), 0);

    TreeList loaded = treeOfLines({"old"});
    loaded.load(path);
    // Loading an empty file clears the old node and leaves nothing selected.
    QVERIFY(loaded.isEmpty());
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(loaded.selected(), 0);
    QCOMPARE(loaded.lines(), QStringList());
}

void TestTreeList::findsText_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("found");       // find text: item index, exact
    QTest::addColumn<int>("lineIndex");   // lines view: line index, letter case ignored

    // Tree: 1 Карта1, 2 Карта2, 3 <TAB>Лес, 4 Карта2, 5 Ёлка
    QTest::newRow("exact") << "Карта1" << 1 << 0;
    // findText matches the exact item text and gives 0 for none; lineIndexOf ignores letter case,
    // Ё and ё included, and gives -1 for none.
    QTest::newRow("other case of Cyrillic") << "карта1" << 0 << 0;
    QTest::newRow("all capitals") << "КАРТА2" << 0 << 1;
    QTest::newRow("first of equal texts") << "Карта2" << 2 << 1;
    QTest::newRow("Ё and ё") << "ёЛКА" << 0 << 4;
    // findText compares text without indentation, lineIndexOf compares whole lines with their
    // TABs, so only findText finds this child.
    QTest::newRow("child text without its TAB") << "Лес" << 3 << -1;
    QTest::newRow("child line with its TAB") << "\tлес" << 0 << 2;
    QTest::newRow("absent") << "Карта3" << 0 << -1;
    // Both need a whole match; a prefix is not enough.
    QTest::newRow("prefix only") << "Карта" << 0 << -1;
}

void TestTreeList::findsText()
{
    QFETCH(QString, query);
    QFETCH(int, found);
    QFETCH(int, lineIndex);

    const TreeList tree = treeOfLines({"Карта1", "Карта2", "\tЛес", "Карта2", "Ёлка"});
    QCOMPARE(tree.findText(query), found);
    QCOMPARE(tree.lineIndexOf(query), lineIndex);
}

void TestTreeList::operations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("returned");       // the new node's index, for the adding operations
    QTest::addColumn<int>("selectedAfter");

    // Sample: 1 A, 2 A1, 3 A1a, 4 A2, 5 B, 6 B1.
    QTest::newRow("sibling of 0 is a last root node")
        << "sibling" << 0 << 3 << QStringList{"A", "\tA1", "\t\tA1a", "\tA2", "B", "\tB1", "N"} << 7 << 3;
    // Any root node's sibling goes after the last root subtree, index 7.
    QTest::newRow("sibling of a first root node goes last")
        << "sibling" << 1 << 3 << QStringList{"A", "\tA1", "\t\tA1a", "\tA2", "B", "\tB1", "N"} << 7 << 3;
    // A1's sibling goes after A2, the end of A's children, at index 5; the selection keeps its
    // number 6, which now names B.
    QTest::newRow("sibling inside goes after the level's subtrees")
        << "sibling" << 2 << 6 << QStringList{"A", "\tA1", "\t\tA1a", "\tA2", "\tN", "B", "\tB1"} << 5 << 6;
    // A1a's sibling goes right after it at depth 2, index 4.
    QTest::newRow("sibling of an only child")
        << "sibling" << 3 << 1 << QStringList{"A", "\tA1", "\t\tA1a", "\t\tN", "\tA2", "B", "\tB1"} << 4 << 1;
    QTest::newRow("sibling of the last node")
        << "sibling" << 6 << 6 << QStringList{"A", "\tA1", "\t\tA1a", "\tA2", "B", "\tB1", "\tN"} << 7 << 6;
    // A new child goes after every node below its parent: after A2, at index 5.
    QTest::newRow("child goes after the whole subtree")
        << "child" << 1 << 5 << QStringList{"A", "\tA1", "\t\tA1a", "\tA2", "\tN", "B", "\tB1"} << 5 << 5;
    QTest::newRow("child of a leaf")
        << "child" << 3 << 2 << QStringList{"A", "\tA1", "\t\tA1a", "\t\t\tN", "\tA2", "B", "\tB1"} << 4 << 2;
    QTest::newRow("child of the last node")
        << "child" << 6 << 1 << QStringList{"A", "\tA1", "\t\tA1a", "\tA2", "B", "\tB1", "\t\tN"} << 7 << 1;
    // Removing A1 also removes A1a; the selection stays at number 4, now B1.
    QTest::newRow("delete with subtree keeps the selected row")
        << "delete" << 2 << 4 << QStringList{"A", "\tA2", "B", "\tB1"} << -1 << 4;
    // Four lines go, leaving two, so the selection of 4 drops to the last item, 2.
    QTest::newRow("delete a first root node and its children")
        << "delete" << 1 << 4 << QStringList{"B", "\tB1"} << -1 << 2;
    QTest::newRow("delete a leaf")
        << "delete" << 3 << 3 << QStringList{"A", "\tA1", "\tA2", "B", "\tB1"} << -1 << 3;
    QTest::newRow("delete the last node while selected")
        << "delete" << 6 << 6 << QStringList{"A", "\tA1", "\t\tA1a", "\tA2", "B"} << -1 << 5;
    // Removing B and B1 leaves four items, so the selection of 5 drops to 4.
    QTest::newRow("delete a parent of the last node")
        << "delete" << 5 << 5 << QStringList{"A", "\tA1", "\t\tA1a", "\tA2"} << -1 << 4;
    QTest::newRow("set text keeps depth")
        << "text" << 3 << 1 << QStringList{"A", "\tA1", "\t\tN", "\tA2", "B", "\tB1"} << -1 << 1;
    QTest::newRow("select") << "select" << 5 << 1 << kSampleLines << -1 << 5;
}

void TestTreeList::operations()
{
    QFETCH(QString, operation);
    QFETCH(int, item);
    QFETCH(int, selectedBefore);
    QFETCH(QStringList, lines);
    QFETCH(int, returned);
    QFETCH(int, selectedAfter);

    TreeList tree = treeOfLines(kSampleLines);
    tree.setSelected(selectedBefore);
    const QString text = QStringLiteral("N");
    int result = -1;
    if (operation == "sibling")
        result = tree.addSibling(item, text);
    else if (operation == "child")
        result = tree.addChild(item, text);
    else if (operation == "delete")
        tree.remove(item);
    else if (operation == "text")
        tree.setText(item, text);
    else if (operation == "select")
        tree.setSelected(item);
    else
        QFAIL("unknown operation");

    QCOMPARE(tree.lines(), lines);
    QCOMPARE(result, returned);
    // Adding rows return the new index, which must hold the new text.
    if (returned > 0)
        QCOMPARE(tree.text(returned), text);
    QCOMPARE(tree.selected(), selectedAfter);
}

void TestTreeList::selectionOfEmptyTree()
{
    TreeList tree;
    QCOMPARE(tree.selected(), 0);
    // The first node added to an empty tree becomes selected.
    QCOMPARE(tree.addSibling(0, QStringLiteral("A")), 1);
    QCOMPARE(tree.selected(), 1);
    tree.remove(1);
    QCOMPARE(tree.selected(), 0);

    tree.addLine(QStringLiteral("\tA"));
    // On an empty tree a line with one TAB is taken and stored at depth 0.
    QCOMPARE(tree.lines(), QStringList{"A"});
    QCOMPARE(tree.selected(), 1);
    tree.addLine(QStringLiteral("B"));
    tree.setSelected(2);
    tree.clear();
    QCOMPARE(tree.count(), 0);
    QCOMPARE(tree.selected(), 0);

    tree = treeOfLines(kSampleLines);
    tree.setSelected(6);
    tree.load(writeFile("X\r\nY\r\n"));
    // Loading selects the first item, whatever was selected before.
    QCOMPARE(tree.selected(), 1);
}

void TestTreeList::invalidIndex_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("item");

    for (const char *operation : {"text", "depth", "setText", "select", "child", "delete"}) {
        // With six items, 0 and 7 are both out of range.
        for (int item : {0, 7}) {
            QTest::addRow("%s %d", operation, item) << QString(operation) << item;
        }
    }
    // 0 is a valid sibling anchor for root nodes, so only 7 and -1 are refused.
    QTest::newRow("sibling 7") << "sibling" << 7;
    QTest::newRow("sibling -1") << "sibling" << -1;
    QTest::newRow("delete -1") << "delete" << -1;
}

void TestTreeList::invalidIndex()
{
    QFETCH(QString, operation);
    QFETCH(int, item);

    TreeList tree = treeOfLines(kSampleLines);
    tree.setSelected(2);
    const QString error = ErrorOf([&] {
        if (operation == "text")
            tree.text(item);
        else if (operation == "depth")
            tree.depth(item);
        else if (operation == "setText")
            tree.setText(item, QStringLiteral("N"));
        else if (operation == "select")
            tree.setSelected(item);
        else if (operation == "child")
            tree.addChild(item, QStringLiteral("N"));
        else if (operation == "delete")
            tree.remove(item);
        else if (operation == "sibling")
            tree.addSibling(item, QStringLiteral("N"));
    });
    QCOMPARE(error, messages::invalidOutlineIndex());
    // A refused index changes neither the lines nor the selection.
    QCOMPARE(tree.lines(), kSampleLines);
    QCOMPARE(tree.selected(), 2);
}

void TestTreeList::addsLines_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("error");
    const QString loadError = messages::fileLoadError();

    QTest::newRow("plain text on an empty tree") << QStringList{} << "Карта1" << QStringList{"Карта1"} << QString();
    QTest::newRow("one TAB on an empty tree") << QStringList{} << "\tA" << QStringList{"A"} << QString();
    // Depth 2 with no line above is refused, as in a file.
    QTest::newRow("two TABs on an empty tree") << QStringList{} << "\t\tA" << QStringList{} << loadError;
    QTest::newRow("plain text goes to depth 0")
        << QStringList{"A", "\tB", "\t\tC"} << "D" << QStringList{"A", "\tB", "\t\tC", "D"} << QString();
    QTest::newRow("one level deeper")
        << QStringList{"A"} << "\tB" << QStringList{"A", "\tB"} << QString();
    QTest::newRow("spaces give depth")
        << QStringList{"A", "\tB"} << "  C" << QStringList{"A", "\tB", "\t\tC"} << QString();
    QTest::newRow("shallower by one")
        << QStringList{"A", "\tB", "\t\tC"} << "\tD" << QStringList{"A", "\tB", "\t\tC", "\tD"} << QString();
    QTest::newRow("empty text") << QStringList{"A"} << "" << QStringList{"A", ""} << QString();
    QTest::newRow("trailing spaces stay") << QStringList{"A"} << "\tB  " << QStringList{"A", "\tB  "} << QString();
    // Two levels deeper than B is refused and the tree stays as it was.
    QTest::newRow("deeper by two")
        << QStringList{"A", "\tB"} << "\t\t\tC" << QStringList{"A", "\tB"} << loadError;
}

void TestTreeList::addsLines()
{
    QFETCH(QStringList, before);
    QFETCH(QString, line);
    QFETCH(QStringList, after);
    QFETCH(QString, error);

    TreeList tree = treeOfLines(before);
    // treeOfLines leaves the first item selected, or none on an empty tree.
    const int selected = before.isEmpty() ? 0 : 1;
    QCOMPARE(tree.selected(), selected);
    QCOMPARE(ErrorOf([&] { tree.addLine(line); }), error);
    QCOMPARE(tree.lines(), after);
    QCOMPARE(tree.selected(), after.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestTreeList)
#include "tst_tree_list.moc"
