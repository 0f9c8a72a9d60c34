/*
 * Checks that the formats TreeList, which works in UTF-8 strings, and the Qt-facing TreeList
 * behave alike when a load fails and when a built tree is saved. The load helper gives each side a
 * tree with one prior line, loads a path and gathers the error, lines and selection into Loaded,
 * so one test body compares both sides. savesWhatWasBuilt builds the same tree on each side and
 * checks the saved bytes. It then adds a line with a character the save cannot write and checks
 * that the second save reports it while the first file stays on disk.
 */
#include "core/text/formats_bridge.h"
#include "core/treelist/tree_list.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/formats/tree_list.h"
#include "support/error_of.h"
#include "support/file_folder.h"
#include "support/formats_sides.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace vornik;
using vornik::test::BytesOf;
using vornik::test::ErrorOf;
using vornik::test::FormatsErrorOf;
using vornik::test::kSides;
using vornik::test::PutBytes;
using vornik::test::Side;

namespace {

// What a load left: its error, the tree's lines and the selected item.
struct Loaded {
    QString error;
    QStringList lines;
    // Both sides fill this from the tree's selected() after the load.
    int selected = 0;
};

// Loads the file into a tree that held one line before.
Loaded load(Side side, const QString &path)
{
    Loaded loaded;
    if (side == Side::Formats) {
        formats::TreeList tree;
        // The prior line shows whether a failed load clears the tree or keeps it.
        tree.addLine("прежняя строка");
        loaded.error = FormatsErrorOf([&] { tree.load(formats::PathFromUtf8(path.toStdString())); });
        // TextsOfUtf8 turns the formats tree's UTF-8 lines into QStrings, so both sides return the
        // same Loaded form.
        loaded.lines = TextsOfUtf8(tree.lines());
        loaded.selected = tree.selected();
    } else {
        TreeList tree;
        tree.addLine(QStringLiteral("прежняя строка"));
        loaded.error = ErrorOf([&] { tree.load(path); });
        loaded.lines = tree.lines();
        loaded.selected = tree.selected();
    }
    return loaded;
}

} // namespace

class TestFormatsTreeList : public QObject, private test::FileFolderFixture {
    Q_OBJECT

private slots:
    void init();

    void missingFileLeavesTheTree_data();
    void missingFileLeavesTheTree();
    void savesWhatWasBuilt_data();
    void savesWhatWasBuilt();
};

void TestFormatsTreeList::init()
{
    renewFolder(QStringLiteral("Объекты.list"));
}

void TestFormatsTreeList::missingFileLeavesTheTree_data()
{
    QTest::addColumn<Side>("side");
    for (const auto &[sideName, side] : kSides)
        QTest::addRow("%s", sideName) << side;
}

void TestFormatsTreeList::missingFileLeavesTheTree()
{
    QFETCH(Side, side);
    const Loaded loaded = load(side, m_path);
    // Only the start of the message is fixed, since the system reason after it varies. The full
    // error is printed if the check fails.
    QVERIFY2(loaded.error.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(m_path)), qPrintable(loaded.error));
    QCOMPARE(loaded.lines, QStringList({QStringLiteral("прежняя строка")}));
    // A failed load must leave the prior line and a selection of 1 in place.
    QCOMPARE(loaded.selected, 1);
}

void TestFormatsTreeList::savesWhatWasBuilt_data()
{
    QTest::addColumn<Side>("side");
    for (const auto &[sideName, side] : kSides)
        QTest::addRow("%s", sideName) << side;
}

void TestFormatsTreeList::savesWhatWasBuilt()
{
    QFETCH(Side, side);
    // One line per item, each child line prefixed with one tab per level of depth, and every line
    // ending in CR LF.
    const QByteArray expected = "\xc8\xe3\xf0\xee\xea\r\n\t\xd1\xf2\xe5\xed\xe0\r\n\t\t\xc4\xe2\xe5\xf0\xfc\r\n\xca\xe0\xf0\xf2\xe0" "1\r\n";
    QString error;
    int found = 0;
    if (side == Side::Formats) {
        formats::TreeList tree;
        // Each add returns the new item's index, which is then passed to addChild and addSibling
        // to build the nesting.
        const int player = tree.addSibling(0, "Игрок");
        const int wall = tree.addChild(player, "Стена");
        tree.addChild(wall, "Дверь");
        tree.addSibling(player, "Карта1");
        // The search text keeps the tab of its depth but differs in letter case. The test expects
        // index 1, the wall's line, so the match ignores case.
        found = tree.lineIndexOf("\tсТЕНА");
        tree.save(formats::PathFromUtf8(m_path.toStdString()));
        // fileBytes must give the same bytes the save just wrote.
        QCOMPARE(QByteArray::fromStdString(tree.fileBytes()), expected);
        tree.addSibling(0, "ä");
        error = FormatsErrorOf([&] { tree.save(formats::PathFromUtf8(m_path.toStdString())); });
    } else {
        TreeList tree;
        const int player = tree.addSibling(0, QStringLiteral("Игрок"));
        const int wall = tree.addChild(player, QStringLiteral("Стена"));
        tree.addChild(wall, QStringLiteral("Дверь"));
        tree.addSibling(player, QStringLiteral("Карта1"));
        found = tree.lineIndexOf(QStringLiteral("\tсТЕНА"));
        tree.save(m_path);
        QCOMPARE(tree.fileBytes(), expected);
        tree.addSibling(0, QStringLiteral("ä"));
        error = ErrorOf([&] { tree.save(m_path); });
    }
    QCOMPARE(found, 1);
    QCOMPARE(BytesOf(m_path), expected);
    // The error names the character and its code point, and the file from the first save must be
    // left unchanged.
    QCOMPARE(error, QStringLiteral("Символ «ä» (U+00E4) нельзя записать в кодировке Windows-1251."));
}

QTEST_GUILESS_MAIN(TestFormatsTreeList)
#include "tst_formats_tree_list.moc"
