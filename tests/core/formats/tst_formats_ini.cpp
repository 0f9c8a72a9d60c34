/*
 * Runs the same ini cases on the editor's IniFile, which works on QString, and on the formats
 * IniFile, which works on UTF-8 std::string. Each data row runs once per side from kSides, on one
 * file path in a folder renewed before the row. Reads compare the value found or the default, and
 * writes compare the exact bytes left, then read them back. Refused writes must leave the file and
 * folder as they were. A last test matches the rules' case folding with Qt's.
 */
#include "core/ini/ini_file.h"
#include "core/text/cp1251.h"
#include "engine/core/formats/cp1251.h"
#include "engine/core/formats/ini_file.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/formats/text_case.h"
#include "support/error_of.h"
#include "support/file_folder.h"
#include "support/formats_sides.h"

#include <QDir>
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

// A default no file holds, so getting it back shows the key was not found, apart from an empty
// value found.
const QString kDefault = QStringLiteral("<по умолчанию>");

// A file given as text, stored in Windows-1251; a null text stands for no file.
QByteArray cp1251(const QString &text)
{
    return text.isNull() ? QByteArray() : EncodeCp1251(text);
}

formats::IniFile rulesOf(const QString &path)
{
    // toStdString gives UTF-8, which PathFromUtf8 turns into a path, so the Cyrillic folder name
    // reaches the file.
    return formats::IniFile(formats::PathFromUtf8(path.toStdString()));
}

QString readString(Side side, const QString &path, const QString &section, const QString &key)
{
    if (side == Side::Editor)
        return IniFile(path).readString(section, key, kDefault);
    // The formats side returns UTF-8, read back with fromStdString; the default goes in as UTF-8
    // too.
    return QString::fromStdString(rulesOf(path).readString(section.toStdString(), key.toStdString(), kDefault.toStdString()));
}

int readInteger(Side side, const QString &path, const QString &section, const QString &key, int defaultValue)
{
    if (side == Side::Editor)
        return IniFile(path).readInteger(section, key, defaultValue);
    return rulesOf(path).readInteger(section.toStdString(), key.toStdString(), defaultValue);
}

// The error of the write, empty when it went through.
QString writeString(Side side, const QString &path, const QString &section, const QString &key, const QString &value)
{
    if (side == Side::Editor)
        return ErrorOf([&] { IniFile(path).writeString(section, key, value); });
    // Both sides report failure as text so refusal rows can compare one message.
    return FormatsErrorOf([&] { rulesOf(path).writeString(section.toStdString(), key.toStdString(), value.toStdString()); });
}

} // namespace

// Privately based on FileFolderFixture for m_path, m_dir, renewFolder and folderFiles.
class TestFormatsIni : public QObject, private test::FileFolderFixture {
    Q_OBJECT

private slots:
    void init();

    void readsStrings_data();
    void readsStrings();
    void readsIntegers_data();
    void readsIntegers();
    void writesStrings_data();
    void writesStrings();
    void refusedWriteKeepsTheFile_data();
    void refusedWriteKeepsTheFile();
    void namesFoldAsTheSystemDoes();
};

void TestFormatsIni::init()
{
    // Runs before every row: the folder is made anew under a Cyrillic name, so no row sees a file
    // another left.
    renewFolder(QStringLiteral("Игра.fps"));
}

void TestFormatsIni::readsStrings_data()
{
    QTest::addColumn<Side>("side");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // Longer than the 2047 characters a value is cut to.
    const QByteArray longValue(3000, 'v');
    // Worked rules the rows fix: only the first section matching in any case is searched, so
    // "first section wins" reading b from s gets the default. Within it the first matching key
    // wins. Blanks around names and values are trimmed, but a no-break space is kept. One pair of
    // matching quotes, single or double, is then removed. ';' marks a comment only at a line's
    // start. CR, LF or both end a line. A value is cut to 2047 characters after the quotes go.
    const QList<std::tuple<const char *, QByteArray, QString, QString, QString>> rows{
        {"plain", "[test]\r\nlevel=2\r\n", "test", "level", "2"},
        {"missing file", QByteArray(), "test", "level", kDefault},
        {"missing key", "[test]\r\nlevel=2\r\n", "test", "name", kDefault},
        {"cyrillic names in another case", "[\xc8\xe3\xf0\xee\xea]\r\n\xd1\xea\xee\xf0\xee\xf1\xf2\xfc=5\r\n",
         QStringLiteral("иГРОК"), QStringLiteral("СКОРОСТЬ"), "5"},
        {"yo and other cyrillic fold", "[\xa8\xb2\xa5]\r\nk=1\r\n", QStringLiteral("ёіґ"), "K", "1"},
        {"first section wins", "[s]\r\na=1\r\n[S]\r\nb=2\r\n", "s", "b", kDefault},
        {"first key wins", "[s]\r\na=1\r\nA=2\r\n", "s", "a", "1"},
        {"key before any section", "a=1\r\n[s]\r\n", "s", "a", kDefault},
        {"header without bracket", "[s\r\na=1\r\n", "s", "a", "1"},
        {"blanks around", " [ s ] \r\n\t a \t= \v x y \f\r\n", "s", "a", "x y"},
        {"no-break space is text", "[s]\r\na=\xa0x\xa0\r\n", "s", "a", QStringLiteral("\u00a0x\u00a0")},
        {"double quotes", "[s]\r\na=\" x \"\r\n", "s", "a", " x "},
        {"single quotes", "[s]\r\na='x'\r\n", "s", "a", "x"},
        {"unmatched quotes", "[s]\r\na=\"x'\r\n", "s", "a", "\"x'"},
        {"one quote", "[s]\r\na=\"\r\n", "s", "a", "\""},
        {"comment", "[s]\r\n;a=1\r\n", "s", "a", kDefault},
        {"second equals sign", "[s]\r\na=b=c\r\n", "s", "a", "b=c"},
        {"empty value", "[s]\r\na=\r\n", "s", "a", ""},
        {"lone CR and LF", "[s]\ra=1\nb=2", "s", "b", "2"},
        {"value cut at 2047", "[s]\r\na=" + longValue + "\r\n", "s", "a", QString(2047, u'v')},
        {"name outside the code page", "[s]\r\na=1\r\n", QStringLiteral("s\u00e4"), "a", kDefault},
        {"missing section", cp1251("[mas]\r\nwid=32\r\n"), "test", "wid", kDefault},
        {"empty value is no default", cp1251("[mas]\r\nwid=\r\n"), "mas", "wid", ""},
        {"latin case", cp1251("[MAS]\r\nWid=32\r\n"), "mAs", "wID", "32"},
        {"cyrillic case", cp1251("[Игроки]\r\nКлюч=да\r\n"), QStringLiteral("иГРОКИ"), QStringLiteral("КЛЮЧ"), QStringLiteral("да")},
        {"yo case", cp1251("[Ёлка]\r\nёж=1\r\n"), QStringLiteral("ёЛКА"), QStringLiteral("ЁЖ"), "1"},
        {"first of two sections holds the key", cp1251("[s]\r\na=1\r\n[S]\r\na=2\r\nb=3\r\n"), "s", "a", "1"},
        {"whitespace trimmed", cp1251("  [ s ]  \r\n \t k \t=  v  w \t\r\n"), "s", "k", "v  w"},
        {"no-break space kept", cp1251("[s]\r\nk=\u00a0v\u00a0\r\n"), "s", "k", QStringLiteral("\u00a0v\u00a0")},
        {"double quotes around spaces", cp1251("[s]\r\nk=\"  v  \"\r\n"), "s", "k", "  v  "},
        {"quotes after trimming", cp1251("[s]\r\nk = \"v\" \r\n"), "s", "k", "v"},
        {"empty quotes", cp1251("[s]\r\nk=\"\"\r\n"), "s", "k", ""},
        {"inner quotes kept", cp1251("[s]\r\nk=a\"b\"\r\n"), "s", "k", "a\"b\""},
        {"comment line", cp1251("[s]\r\n;k=1\r\nk=2\r\n"), "s", "k", "2"},
        {"indented comment", cp1251("[s]\r\n  ; k=1\r\n"), "s", "k", kDefault},
        {"semicolon in value", cp1251("[s]\r\nk=1 ; note\r\n"), "s", "k", "1 ; note"},
        {"comment key name", cp1251("[s]\r\n;k=1\r\n"), "s", ";k", kDefault},
        {"line without equals", cp1251("[s]\r\nk\r\n"), "s", "k", kDefault},
        {"key after no-equals line", cp1251("[s]\r\nk\r\nk=2\r\n"), "s", "k", "2"},
        {"next section ends it", cp1251("[s]\r\n[t]\r\nk=1\r\n"), "s", "k", kDefault},
        {"long value cut", "[s]\r\nk=" + QByteArray(3000, 'x') + "\r\n", "s", "k", QString(2047, u'x')},
        {"2047 kept", "[s]\r\nk=" + QByteArray(2047, 'x') + "\r\n", "s", "k", QString(2047, u'x')},
        {"cut after quotes", "[s]\r\nk=\"" + QByteArray(2047, 'x') + "yz\"\r\n", "s", "k", QString(2047, u'x')},
        {"undefined byte", cp1251("[s]\r\nk=a\u0098b\r\n"), "s", "k", QStringLiteral("a\u0098b")},
        {"plain, second file", cp1251("[mas]\r\nwid=32\r\n"), "mas", "wid", "32"},
        {"missing key, second file", cp1251("[mas]\r\nwid=32\r\n"), "mas", "hei", kDefault},
        {"only the first section", cp1251("[s]\r\na=1\r\n[S]\r\nb=3\r\n"), "s", "b", kDefault},
        {"single quotes, second file", cp1251("[s]\r\nk='v'\r\n"), "s", "k", "v"},
        {"unmatched quotes, second file", cp1251("[s]\r\nk=\"v'\r\n"), "s", "k", "\"v'"},
        {"one quote, second file", cp1251("[s]\r\nk=\"\r\n"), "s", "k", "\""},
        {"equals in value", cp1251("[s]\r\nk=a=b\r\n"), "s", "k", "a=b"},
        {"key before any section, second file", cp1251("k=1\r\n[s]\r\n"), "s", "k", kDefault},
        {"section without bracket", cp1251("[s\r\nk=1\r\n"), "s", "k", "1"},
        {"lone LF and CR", cp1251("[s]\nk=1\rj=2"), "s", "j", "2"},
    };
    // Each row is added once per side, named by the row and the side.
    for (const auto &[name, bytes, section, key, value] : rows) {
        for (const auto &[sideName, side] : kSides)
            QTest::addRow("%s, %s", name, sideName) << side << bytes << section << key << value;
    }
}

void TestFormatsIni::readsStrings()
{
    QFETCH(Side, side);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // An empty array writes nothing, so the missing-file rows read a path with no file.
    if (!bytes.isEmpty())
        PutBytes(m_path, bytes);
    QCOMPARE(readString(side, m_path, section, key), value);
}

void TestFormatsIni::readsIntegers_data()
{
    QTest::addColumn<Side>("side");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");

    // Rows as examples: decimals take a sign and stay within 32 bits, so 2147483648 gives the
    // default. Hexadecimal takes 0x or 0X, no sign, and wraps to 32 bits, so 0xFFFFFFFF gives -1
    // and 0x100000000 the default. Blanks and quotes go as for strings. Any other text, such as
    // "$10", "5a" or "1.5", gives the default -99.
    const QList<std::tuple<const char *, QByteArray, int>> rows{
        {"decimal", "12", 12},
        {"negative", "-12", -12},
        {"plus", "+3", 3},
        {"leading zeros", "007", 7},
        {"hexadecimal", "0x1F", 31},
        {"capital X", "0XfF", 255},
        {"all 32 bits", "0xFFFFFFFF", -1},
        {"past 32 bits", "0x100000000", -99},
        {"dollar is no prefix here", "$10", -99},
        {"signed hexadecimal", "-0x1", -99},
        {"largest", "2147483647", 2147483647},
        {"smallest", "-2147483648", -2147483647 - 1},
        {"past the largest", "2147483648", -99},
        {"blanks around", "  5\t", 5},
        {"quoted", "\"5\"", 5},
        {"trailing letter", "5a", -99},
        {"empty", "", -99},
        {"sign alone", "-", -99},
        {"decimal, second file", "42", 42},
        {"spaces", " 42 ", 42},
        {"minus", "-5", -5},
        {"plus, second file", "+7", 7},
        {"hex", "0x10", 16},
        {"hex capital", "0X1f", 31},
        {"quoted, second file", "\"42\"", 42},
        {"trailing letters", "12abc", -99},
        {"letters", "abc", -99},
        {"hex prefix only", "0x", -99},
        {"bad hex digit", "0x1g", -99},
        {"signed hex", "-0x10", -99},
        {"inner space", "1 2", -99},
        {"fraction", "1.5", -99},
        {"double sign", "--1", -99},
    };
    for (const auto &[name, text, value] : rows) {
        for (const auto &[sideName, side] : kSides)
            QTest::addRow("%s, %s", name, sideName) << side << text << value;
    }
}

void TestFormatsIni::readsIntegers()
{
    QFETCH(Side, side);
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    // Every row writes its text as the value of n in section s.
    PutBytes(m_path, "[s]\r\nn=" + text + "\r\n");
    QCOMPARE(readInteger(side, m_path, "s", "n", -99), value);
    // A missing key and a file never written also give the default.
    QCOMPARE(readInteger(side, m_path, "s", "other", -99), -99);
    QCOMPARE(readInteger(side, m_dir->filePath("none.ini"), "s", "n", -99), -99);
}

void TestFormatsIni::writesStrings_data()
{
    QTest::addColumn<Side>("side");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");

    // Rows as examples of where a write goes: an existing key is rewritten in place with the
    // stored name's spelling, no blanks or quotes, and its own line end, so "  Key = 1  " set to 9
    // becomes "Key=9". A new key goes right after the section's last key line, before blank lines,
    // comments and lines without '='. New lines end in CRLF, and an unended last line first gets
    // one. A missing section is added at the end. Of two sections alike in case, the first is
    // used.
    const QList<std::tuple<const char *, QByteArray, QString, QString, QString, QByteArray>> rows{
        {"new file", QByteArray(), "s", "a", "1", "[s]\r\na=1\r\n"},
        {"in place, the rest kept", " ; x\n[S]\r\n  Key = 1  \r\nz=2\r", "s", "key", "9", " ; x\n[S]\r\nKey=9\r\nz=2\r"},
        {"after the section's last key", "[s]\r\na=1\r\n\r\n[t]\r\n", "s", "b", "2", "[s]\r\na=1\r\nb=2\r\n\r\n[t]\r\n"},
        {"after a header at the end", "[s]", "s", "a", "1", "[s]\r\na=1\r\n"},
        {"after a last key without line end", "[s]\r\na=1", "s", "b", "2", "[s]\r\na=1\r\nb=2\r\n"},
        {"new section after text", "[s]\r\na=1", "t", "b", "2", "[s]\r\na=1\r\n[t]\r\nb=2\r\n"},
        {"new section after a lone LF", "x\n", "t", "b", "2", "x\n[t]\r\nb=2\r\n"},
        {"first of two sections", "[s]\r\n[s]\r\na=1\r\n", "S", "a", "2", "[s]\r\na=2\r\n[s]\r\na=1\r\n"},
        {"cyrillic", "[\xc8\xe3\xf0\xee\xea]\r\n", QStringLiteral("игрок"), QStringLiteral("Имя"), QStringLiteral("Ёж"),
         "[\xc8\xe3\xf0\xee\xea]\r\n\xc8\xec\xff=\xa8\xe6\r\n"},
        {"new file, second", QByteArray(), "Section", "key", "value", "[Section]\r\nkey=value\r\n"},
        {"empty file", QByteArray(""), "Section", "key", "value", "[Section]\r\nkey=value\r\n"},
        {"cyrillic new file", QByteArray(), QStringLiteral("Игра"), QStringLiteral("Ключ"), QStringLiteral("Значение"),
         cp1251("[Игра]\r\nКлюч=Значение\r\n")},
        {"empty value", QByteArray(), "globalnie", "avtor", "", "[globalnie]\r\navtor=\r\n"},
        {"replace in place", "; head\r\n[s]\r\n  K = old  \r\nother=1\r\n\r\n[t]\r\nk=x\r\n", "s", "k", "new",
         "; head\r\n[s]\r\nK=new\r\nother=1\r\n\r\n[t]\r\nk=x\r\n"},
        {"replace keeps other line ends", "[s]\nk=1\rj=2", "s", "j", "3", "[s]\nk=1\rj=3"},
        {"replace keeps own line end", "[s]\nk=1\rj=2", "s", "k", "5", "[s]\nk=5\rj=2"},
        {"replace cyrillic any case", cp1251("[Игра]\r\nУровень=1\r\n"), QStringLiteral("иГРА"), QStringLiteral("уровень"), "2",
         cp1251("[Игра]\r\nУровень=2\r\n")},
        {"replace first of keys", "[s]\r\na=1\r\nA=2\r\n", "s", "a", "9", "[s]\r\na=9\r\nA=2\r\n"},
        {"replace in first of sections", "[s]\r\na=1\r\n[S]\r\na=2\r\n", "S", "a", "9", "[s]\r\na=9\r\n[S]\r\na=2\r\n"},
        {"replace quoted", "[s]\r\nk=\"x\"\r\n", "s", "k", "y", "[s]\r\nk=y\r\n"},
        {"replace keeps odd bytes", cp1251("\u0098;\u00a0\u001a\r\n[s]\r\nk=1\r\n;\u0098\r\n"), "s", "k", "2",
         cp1251("\u0098;\u00a0\u001a\r\n[s]\r\nk=2\r\n;\u0098\r\n")},
        {"append after last key", "[s]\r\na=1\r\nb=2\r\n\r\n; c\r\n\r\n[t]\r\nx=1\r\n", "s", "NewKey", "3",
         "[s]\r\na=1\r\nb=2\r\nNewKey=3\r\n\r\n; c\r\n\r\n[t]\r\nx=1\r\n"},
        {"append before no-equals line", "[s]\r\na=1\r\njunk\r\n", "s", "k", "v", "[s]\r\na=1\r\nk=v\r\njunk\r\n"},
        {"append to section without keys", "[s]\r\n\r\n[t]\r\n", "s", "k", "v", "[s]\r\nk=v\r\n\r\n[t]\r\n"},
        {"append after last line without end", "[s]\r\na=1", "s", "k", "v", "[s]\r\na=1\r\nk=v\r\n"},
        {"append after header without end", "[s]", "s", "k", "v", "[s]\r\nk=v\r\n"},
        {"append after LF line", "[s]\na=1\n", "s", "k", "v", "[s]\na=1\nk=v\r\n"},
        {"append to first of sections", "[s]\r\na=1\r\n[S]\r\nk=2\r\n", "S", "k", "v", "[s]\r\na=1\r\nk=v\r\n[S]\r\nk=2\r\n"},
        {"new section at end", "[t]\r\nx=1\r\n", "s", "k", "v", "[t]\r\nx=1\r\n[s]\r\nk=v\r\n"},
        {"new section after missing line end", "[t]\r\nx=1", "s", "k", "v", "[t]\r\nx=1\r\n[s]\r\nk=v\r\n"},
        {"new section after blank lines", "[t]\r\n\r\n", "s", "k", "v", "[t]\r\n\r\n[s]\r\nk=v\r\n"},
        {"new section after LF", "[t]\n", "s", "k", "v", "[t]\n[s]\r\nk=v\r\n"},
        {"key before sections is not in one", "k=1\r\n", "s", "k", "v", "k=1\r\n[s]\r\nk=v\r\n"},
        {"commented section is none", ";[s]\r\n", "s", "k", "v", ";[s]\r\n[s]\r\nk=v\r\n"},
    };
    for (const auto &[name, old, section, key, value, bytes] : rows) {
        for (const auto &[sideName, side] : kSides)
            QTest::addRow("%s, %s", name, sideName) << side << old << section << key << value << bytes;
    }
}

void TestFormatsIni::writesStrings()
{
    QFETCH(Side, side);
    QFETCH(QByteArray, old);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    // A null text is no file; an empty one an empty file.
    if (!old.isNull())
        PutBytes(m_path, old);
    // The write must succeed on every row, including those that create the file.
    QCOMPARE(writeString(side, m_path, section, key, value), QString());
    // Exact bytes, so line ends, spacing and the untouched lines all count.
    QCOMPARE(BytesOf(m_path), bytes);
    // Reading back on the same side returns the written value.
    QCOMPARE(readString(side, m_path, section, key), value);
}

void TestFormatsIni::refusedWriteKeepsTheFile_data()
{
    QTest::addColumn<Side>("side");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("folderInTheWay");
    QTest::addColumn<QString>("error");

    // Each refusal is tried on both sides: a value, a new section name, or a folder where the file
    // should be.
    for (const auto &[sideName, side] : kSides) {
        QTest::addRow("value outside the code page, %s", sideName)
            << side << "s" << QStringLiteral("ä") << false << QStringLiteral("Символ «ä» (U+00E4) нельзя записать в кодировке Windows-1251.");
        QTest::addRow("new section outside the code page, %s", sideName)
            << side << QStringLiteral("中") << "1" << false << QStringLiteral("Символ «中» (U+4E2D) нельзя записать в кодировке Windows-1251.");
        // The %1 is filled with the file's path when compared.
        QTest::addRow("a folder of the name, %s", sideName) << side << "s" << "1" << true << QStringLiteral("Unable to write to %1");
    }
}

void TestFormatsIni::refusedWriteKeepsTheFile()
{
    QFETCH(Side, side);
    QFETCH(QString, section);
    QFETCH(QString, value);
    QFETCH(bool, folderInTheWay);
    QFETCH(QString, error);
    // A folder at the file's path blocks the write; otherwise the file holds one key to be kept.
    if (folderInTheWay)
        QVERIFY(QDir().mkdir(m_path));
    else
        PutBytes(m_path, "[s]\r\na=1\r\n");

    // Both sides must give the same message word for word.
    QCOMPARE(writeString(side, m_path, section, "a", value), error.contains("%1") ? error.arg(m_path) : error);
    // The path stays what it was, folder or file.
    QCOMPARE(QFileInfo(m_path).isDir(), folderInTheWay);
    if (!folderInTheWay)
        QCOMPARE(BytesOf(m_path), QByteArray("[s]\r\na=1\r\n"));
    // folderFiles must count one with the file in place and none with only the folder, so the
    // refused write leaves nothing beside it.
    QCOMPARE(folderFiles().size(), folderInTheWay ? 0 : 1);
}

void TestFormatsIni::namesFoldAsTheSystemDoes()
{
    // Every pair of characters of the code page: alike regardless of case for the rules exactly
    // when they are for Qt.
    for (int a = 0; a < 256; ++a) {
        // Each byte is decoded through the formats table, so the names compared are UTF-8 text as
        // the rules see them; QString::fromStdString reads that text for Qt.
        const std::string first = formats::DecodeCp1251(std::string(1, char(a)));
        for (int b = 0; b < 256; ++b) {
            const std::string second = formats::DecodeCp1251(std::string(1, char(b)));
            const bool system = QString::fromStdString(first).compare(QString::fromStdString(second), Qt::CaseInsensitive) == 0;
            // The failure names both bytes in hex.
            if (formats::SameIgnoringCase(first, second) != system)
                QFAIL(qPrintable(QStringLiteral("bytes %1 and %2").arg(a, 0, 16).arg(b, 0, 16)));
        }
    }
    // Longer names: the same letters in another case match, while a name and its prefix differ in
    // either order.
    QVERIFY(formats::SameIgnoringCase("Карта1", "кАРТА1"));
    QVERIFY(!formats::SameIgnoringCase("Карта", "Карта1"));
    QVERIFY(!formats::SameIgnoringCase("Карта1", "Карта"));
}

QTEST_GUILESS_MAIN(TestFormatsIni)
#include "tst_formats_ini.moc"
