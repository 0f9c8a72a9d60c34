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
    int selected = 0;
};

QStringList textsOf(const std::vector<std::string> &lines)
{
    QStringList texts;
    for (const std::string &line : lines)
        texts << QString::fromStdString(line);
    return texts;
}

// Loads the file into a tree that held one line before.
Loaded load(Side side, const QString &path)
{
    Loaded loaded;
    if (side == Side::Formats) {
        formats::TreeList tree;
        tree.addLine("прежняя строка");
        loaded.error = FormatsErrorOf([&] { tree.load(formats::PathFromUtf8(path.toStdString())); });
        loaded.lines = textsOf(tree.lines());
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

    void loads_data();
    void loads();
    void missingFileLeavesTheTree_data();
    void missingFileLeavesTheTree();
    void savesWhatWasBuilt_data();
    void savesWhatWasBuilt();
};

void TestFormatsTreeList::init()
{
    renewFolder(QStringLiteral("Объекты.list"));
}

void TestFormatsTreeList::loads_data()
{
    QTest::addColumn<Side>("side");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("error");

    const QString tooLong = QStringLiteral("Line too long");
    const QString loadError = QStringLiteral("File load error");
    const QByteArray fits(4095, 'x');
    const QByteArray full(4096, 'x');
    const QList<std::tuple<const char *, QByteArray, QStringList, QString>> rows{
        {"empty file", QByteArray(), QStringList(), QString()},
        {"a tree", "A\r\n\tB\r\n\t\tC\r\n\tD\r\nE\r\n", QStringList({"A", "\tB", "\t\tC", "\tD", "E"}), QString()},
        {"cyrillic", "\xd1\xf2\xe5\xed\xfb\r\n\t\xa8\r\n", QStringList({"Стены", "\tЁ"}), QString()},
        {"first line indented once", "\tA\r\n\t\tB\r\n\tC\r\n", QStringList({"A", "\tB", "C"}), QString()},
        {"spaces indent", "A\r\n B\r\n", QStringList({"A", "\tB"}), QString()},
        {"lone LF belongs to the line", "A\nB\r\n", QStringList({"A\nB"}), QString()},
        {"one LF after CR is the line end", "A\r\n\nB", QStringList({"A", "\nB"}), QString()},
        {"no last line end", "A\r\nB", QStringList({"A", "B"}), QString()},
        {"end-of-data byte", "A\r\n\x1a\x42\r\n", QStringList({"A"}), QString()},
        {"first line indented twice", "\t\tA\r\nB\r\n", QStringList(), loadError},
        {"two levels down keeps the lines before", "A\r\n\tB\r\n\t\t\tC\r\nD\r\n", QStringList({"A", "\tB"}), loadError},
        {"above the first line", "\tA\r\nB\r\n", QStringList({"A"}), loadError},
        {"longest line", fits + "\r\n", QStringList({QString::fromLatin1(fits)}), QString()},
        {"longest last line", full, QStringList({QString::fromLatin1(full)}), QString()},
        {"line too long", "A\r\n" + full + "\r\nB\r\n", QStringList({"A"}), tooLong},
        {"last line too long before the end byte", full + "\x1a", QStringList(), tooLong},
    };
    for (const auto &[name, bytes, lines, error] : rows) {
        for (const auto &[sideName, side] : kSides)
            QTest::addRow("%s, %s", name, sideName) << side << bytes << lines << error;
    }
}

void TestFormatsTreeList::loads()
{
    QFETCH(Side, side);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QString, error);
    PutBytes(m_path, bytes);
    const Loaded loaded = load(side, m_path);
    QCOMPARE(loaded.error, error);
    QCOMPARE(loaded.lines, lines);
    QCOMPARE(loaded.selected, lines.isEmpty() ? 0 : 1);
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
    QVERIFY2(loaded.error.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(m_path)), qPrintable(loaded.error));
    QCOMPARE(loaded.lines, QStringList({QStringLiteral("прежняя строка")}));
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
    const QByteArray expected = "\xc8\xe3\xf0\xee\xea\r\n\t\xd1\xf2\xe5\xed\xe0\r\n\t\t\xc4\xe2\xe5\xf0\xfc\r\n\xca\xe0\xf0\xf2\xe0" "1\r\n";
    QString error;
    int found = 0;
    if (side == Side::Formats) {
        formats::TreeList tree;
        const int player = tree.addSibling(0, "Игрок");
        const int wall = tree.addChild(player, "Стена");
        tree.addChild(wall, "Дверь");
        tree.addSibling(player, "Карта1");
        found = tree.lineIndexOf("\tсТЕНА");
        tree.save(formats::PathFromUtf8(m_path.toStdString()));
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
    QCOMPARE(error, QStringLiteral("Символ «ä» (U+00E4) нельзя записать в кодировке Windows-1251."));
}

QTEST_GUILESS_MAIN(TestFormatsTreeList)
#include "tst_formats_tree_list.moc"
