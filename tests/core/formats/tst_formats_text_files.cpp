/*
 * Checks that the two sides of text-file handling behave alike when reading, writing and failing:
 * the formats functions, which take std paths and UTF-8 strings, and the Qt-facing functions,
 * which take QString. Each data function crosses its rows with every entry of kSides. One test
 * body therefore runs once per side and branches on the Side column to call the matching function.
 * init calls renewFolder with the file name before each row, and the tests then work in the
 * fixture's m_dir and m_path. Write tests check the bytes on disk through BytesOf and check that
 * folderFiles lists only the target. Failure tests compare the error text each side raises, as
 * caught by ErrorOf or FormatsErrorOf.
 */
#include "core/text/formats_bridge.h"
#include "core/text/replacing_write.h"
#include "core/text/text_file.h"
#include "engine/core/formats/file_bytes.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/formats/replacing_write.h"
#include "engine/core/formats/text_file.h"
#include "support/error_of.h"
#include "support/file_folder.h"
#include "support/formats_sides.h"
#include "support/write_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include <unistd.h>

using namespace vornik;
using vornik::test::BytesOf;
using vornik::test::DiskFault;
using vornik::test::ErrorOf;
using vornik::test::FormatsErrorOf;
using vornik::test::InjectedDiskFault;
using vornik::test::kSides;
using vornik::test::PutBytes;
using vornik::test::Side;

namespace {

// Converts a QString path into a std::filesystem path for the formats side, by way of its UTF-8
// bytes, which is the form PathFromUtf8 takes.
std::filesystem::path pathOf(const QString &path)
{
    return formats::PathFromUtf8(path.toStdString());
}

// Turns the formats side's UTF-8 strings back into QString, so that both sides' results compare
// against the same expected rows.
QString textOf(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// Writes through the side, with a disk that takes only `room` bytes when room is given. Both sides
// meet the same fault: the rules are handed the one the editor's writes ask.
QString writeBytes(Side side, const QString &path, const QByteArray &bytes, std::optional<qint64> room = std::nullopt)
{
    // Holds the injected fault for the length of this call only. With no room given, nothing is
    // injected.
    std::optional<InjectedDiskFault> disk;
    if (room)
        disk.emplace(DiskFault::FailsAfter, *room);
    if (side == Side::Formats)
        return FormatsErrorOf([&] { formats::WriteFileBytes(pathOf(path), BytesView(bytes), InstalledWriteFault()); });
    return ErrorOf([&] { WriteFileBytes(path, bytes); });
}

// Reads the file on the given side only for the error it raises; the bytes read are dropped.
QString readError(Side side, const QString &path)
{
    if (side == Side::Formats)
        return FormatsErrorOf([&] { formats::ReadFileBytes(pathOf(path)); });
    return ErrorOf([&] { ReadFileBytes(path); });
}

// What Qt's own file reports when it cannot open the path for reading.
QString systemReadReason(const QString &path)
{
    QFile file(path);
    // An empty string means the open succeeded. The unreadable-file test asserts that the string
    // is not empty before using it as the expected reason.
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

} // namespace

// Runs each case once per side. The fixture base supplies m_dir, m_path, renewFolder and
// folderFiles.
class TestFormatsTextFiles : public QObject, private test::FileFolderFixture {
    Q_OBJECT

private slots:
    void init();

    void readsText_data();
    void readsText();
    void writesText_data();
    void writesText();
    void writesLines_data();
    void writesLines();

    void unreadableFileGivesTheSystemsReason_data();
    void unreadableFileGivesTheSystemsReason();
    void writeReplacesTheFile_data();
    void writeReplacesTheFile();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void writeKeepsTheFilesPermissions_data();
    void writeKeepsTheFilesPermissions();
    void writeThroughALinkReplacesItsTarget_data();
    void writeThroughALinkReplacesItsTarget();
    void longestNameIsWritten_data();
    void longestNameIsWritten();

private:
    // Adds the Side column that every data function starts with, so each row's first value is the
    // side it runs on.
    static void addSides();
};

void TestFormatsTextFiles::init()
{
    // The Cyrillic file name makes every test exercise a non-ASCII path on both sides.
    renewFolder(QStringLiteral("Заметки.txt"));
}

void TestFormatsTextFiles::addSides()
{
    QTest::addColumn<Side>("side");
}

void TestFormatsTextFiles::readsText_data()
{
    addSides();
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");

    // Each row holds the file bytes, the lines ReadTextLines must give and the text ReadTextFile
    // must give. CR LF, a lone CR and a lone LF each end one line. A final line end adds no empty
    // entry to the list but stays as \n in the text. LF followed by CR counts as two ends, so
    // "a\n\rb" gives a, an empty line and b.
    const QList<std::tuple<const char *, QByteArray, QStringList, QString>> rows{
        {"empty file", QByteArray(), QStringList(), QString()},
        {"no line end", QByteArray("a"), QStringList({"a"}), "a"},
        {"final CR LF", QByteArray("a\r\n"), QStringList({"a"}), "a\n"},
        {"CR LF", QByteArray("a\r\nb"), QStringList({"a", "b"}), "a\nb"},
        {"CR LF at each end", QByteArray("a\r\nb\r\n"), QStringList({"a", "b"}), "a\nb\n"},
        {"lone CR", QByteArray("a\rb\r"), QStringList({"a", "b"}), "a\nb\n"},
        {"lone LF", QByteArray("a\nb\n"), QStringList({"a", "b"}), "a\nb\n"},
        {"lone CR and LF", QByteArray("a\rb\nc"), QStringList({"a", "b", "c"}), "a\nb\nc"},
        {"LF CR is two ends", QByteArray("a\n\rb"), QStringList({"a", "", "b"}), "a\n\nb"},
        {"CR CR LF", QByteArray("a\r\r\nb"), QStringList({"a", "", "b"}), "a\n\nb"},
        {"empty lines", QByteArray("\r\n\r\n"), QStringList({"", ""}), "\n\n"},
        {"mixed", QByteArray("1\r\n2\r3\n4"), QStringList({"1", "2", "3", "4"}), "1\n2\n3\n4"},
        {"cyrillic", QByteArray("\xd1\xf2\xe5\xed\xe0\r\n"), QStringList({"Стена"}), "Стена\n"},
        {"cyrillic and yo", QByteArray("\xd1\xf2\xe5\xed\xe0\r\n\xa8\r\n"), QStringList({"Стена", "Ё"}), "Стена\nЁ\n"},
        {"tabs kept", QByteArray("\ta \r\n"), QStringList({"\ta "}), "\ta \n"},
        {"undefined byte and NUL", QByteArray("\x98\0x", 3), QStringList({QStringLiteral("\u0098") + QChar(0) + u'x'}),
         QStringLiteral("\u0098") + QChar(0) + u'x'},
    };
    // Crosses every row with every side, tagging each row "<row name>, <side name>".
    for (const auto &[name, bytes, lines, text] : rows) {
        for (const auto &[sideName, side] : kSides)
            QTest::addRow("%s, %s", name, sideName) << side << bytes << lines << text;
    }
}

void TestFormatsTextFiles::readsText()
{
    QFETCH(Side, side);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    // Writes the raw bytes directly, so the reader sees exactly the row's line ends and bytes.
    PutBytes(m_path, bytes);
    if (side == Side::Formats) {
        QStringList read;
        // The formats side yields one UTF-8 std::string per line; each is converted to QString
        // before comparing.
        for (const std::string &line : formats::ReadTextLines(pathOf(m_path)))
            read << textOf(line);
        QCOMPARE(read, lines);
        QCOMPARE(textOf(formats::ReadTextFile(pathOf(m_path))), text);
        // ReadFileBytes must return the bytes untouched, with no line-end or text conversion, on
        // both sides.
        QCOMPARE(QByteArray::fromStdString(formats::ReadFileBytes(pathOf(m_path))), bytes);
    } else {
        QCOMPARE(ReadTextLines(m_path), lines);
        QCOMPARE(ReadTextFile(m_path), text);
        QCOMPARE(ReadFileBytes(m_path), bytes);
    }
}

void TestFormatsTextFiles::writesText_data()
{
    addSides();
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // Writing turns each lone \n or lone \r into CR LF, while an existing CR LF stays one end. So
    // "a\r\nb\rc" becomes "a\r\nb\r\nc". No line end is added after a last line that has none.
    const QList<std::tuple<const char *, QString, QByteArray>> rows{
        {"empty", QString(), QByteArray()},
        {"one line", "a", QByteArray("a")},
        {"two lines", "a\nb", QByteArray("a\r\nb")},
        {"final line end", "a\n", QByteArray("a\r\n")},
        {"empty line", "\n", QByteArray("\r\n")},
        {"CR LF stays one end", "a\r\nb", QByteArray("a\r\nb")},
        {"lone CR", "a\rb", QByteArray("a\r\nb")},
        {"CR LF and lone CR", "a\r\nb\rc", QByteArray("a\r\nb\r\nc")},
        {"cyrillic", "Ёж\n", QByteArray("\xa8\xe6\r\n")},
        {"cyrillic lines", "Это можно стереть\n\nи написать свою...",
         QByteArray("\xdd\xf2\xee \xec\xee\xe6\xed\xee \xf1\xf2\xe5\xf0\xe5\xf2\xfc\r\n\r\n"
                    "\xe8 \xed\xe0\xef\xe8\xf1\xe0\xf2\xfc \xf1\xe2\xee\xfe...")},
    };
    for (const auto &[name, text, bytes] : rows) {
        for (const auto &[sideName, side] : kSides)
            QTest::addRow("%s, %s", name, sideName) << side << text << bytes;
    }
}

void TestFormatsTextFiles::writesText()
{
    QFETCH(Side, side);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // The old content is longer than any expected output. A write that did not truncate would
    // leave its tail behind and fail the byte comparison.
    PutBytes(m_path, "a much longer old content\r\n");
    if (side == Side::Formats)
        formats::WriteTextFile(pathOf(m_path), text.toStdString());
    else
        WriteTextFile(m_path, text);
    QCOMPARE(BytesOf(m_path), bytes);
    // Only the target may remain in the folder, so no file written beside it during the write is
    // left behind.
    QCOMPARE(folderFiles(), QStringList{QFileInfo(m_path).fileName()});
}

void TestFormatsTextFiles::writesLines_data()
{
    addSides();
    QTest::addColumn<QStringList>("lines");
    // Every line is followed by CR LF, the last one included. An empty list therefore writes
    // nothing, and a single empty line writes just CR LF.
    QTest::addColumn<QByteArray>("bytes");

    // The line ends inside a line are written as they are.
    const QList<std::tuple<const char *, QStringList, QByteArray>> rows{
        {"none", QStringList(), QByteArray()},
        {"one empty", QStringList({""}), QByteArray("\r\n")},
        {"two", QStringList({"a", "Ёж"}), QByteArray("a\r\n\xa8\xe6\r\n")},
        {"spaces kept", QStringList({" a\t"}), QByteArray(" a\t\r\n")},
        {"two lines", QStringList({"a", "b"}), QByteArray("a\r\nb\r\n")},
        {"CR LF and lone CR inside lines", QStringList({"a\r", "b\rc"}), QByteArray("a\r\r\nb\rc\r\n")},
        {"cyrillic", QStringList({"Ёж"}), QByteArray("\xa8\xe6\r\n")},
    };
    for (const auto &[name, lines, bytes] : rows) {
        for (const auto &[sideName, side] : kSides)
            QTest::addRow("%s, %s", name, sideName) << side << lines << bytes;
    }
}

void TestFormatsTextFiles::writesLines()
{
    QFETCH(Side, side);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    PutBytes(m_path, "a much longer old content\r\n");
    if (side == Side::Formats)
        formats::WriteTextLines(pathOf(m_path), Utf8OfTexts(lines));
    else
        WriteTextLines(m_path, lines);
    QCOMPARE(BytesOf(m_path), bytes);
    QCOMPARE(folderFiles(), QStringList{QFileInfo(m_path).fileName()});
}

void TestFormatsTextFiles::unreadableFileGivesTheSystemsReason_data()
{
    addSides();
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isFolder");
    // Three ways a read can fail: a missing file, a file inside a missing folder, and a path that
    // is itself a folder.
    for (const auto &[name, side] : kSides) {
        QTest::addRow("missing, %s", name) << side << QStringLiteral("Нет.txt") << false;
        QTest::addRow("missing folder, %s", name) << side << QStringLiteral("Нет/Файл.txt") << false;
        QTest::addRow("a folder, %s", name) << side << QStringLiteral("Папка") << true;
    }
}

void TestFormatsTextFiles::unreadableFileGivesTheSystemsReason()
{
    QFETCH(Side, side);
    QFETCH(QString, name);
    QFETCH(bool, isFolder);
    const QString path = m_dir->filePath(name);
    if (isFolder)
        QVERIFY(QDir(m_dir->path()).mkdir(name));

    // The expected reason is taken from QFile at run time, so the test holds whatever text the
    // platform gives rather than a fixed message.
    const QString reason = systemReadReason(path);
    QVERIFY(!reason.isEmpty());
    // Both sides must wrap that reason in the same message, with the path in quotes.
    QCOMPARE(readError(side, path), QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
    // The Try variant must report the same failure by returning an optional with no value.
    const bool read = side == Side::Formats ? formats::TryReadFileBytes(pathOf(path)).has_value()
                                            : TryReadFileBytes(path).has_value();
    QVERIFY(!read);
}

void TestFormatsTextFiles::writeReplacesTheFile_data()
{
    addSides();
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("bytes");
    // Rows cover a new file (old is empty, so nothing is put first), truncation of a 5000-byte
    // file down to 3 bytes, a zero-byte write and a 300000-byte write.
    for (const auto &[name, side] : kSides) {
        QTest::addRow("new file, %s", name) << side << QByteArray() << QByteArray("new\r\n");
        QTest::addRow("longer old file, %s", name) << side << QByteArray(5000, 'o') << QByteArray("new");
        QTest::addRow("emptied, %s", name) << side << QByteArray("old") << QByteArray();
        QTest::addRow("large, %s", name) << side << QByteArray("old") << QByteArray(300000, '\xe6');
    }
}

void TestFormatsTextFiles::writeReplacesTheFile()
{
    QFETCH(Side, side);
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, bytes);
    // An empty old means no file is created first, so the write makes a new file.
    if (!old.isEmpty())
        PutBytes(m_path, old);
    QCOMPARE(writeBytes(side, m_path, bytes), QString());
    QCOMPARE(BytesOf(m_path), bytes);
    QCOMPARE(folderFiles(), QStringList{QFileInfo(m_path).fileName()});
}

void TestFormatsTextFiles::failedWriteKeepsTheOldFile_data()
{
    addSides();
    QTest::addColumn<qint64>("room");
    // room is how many bytes the injected disk accepts before failing. Every value is below the
    // 100 bytes written, down to 99, which is one byte short.
    for (const auto &[name, side] : kSides) {
        QTest::addRow("full disk, %s", name) << side << qint64(0);
        QTest::addRow("fills after some bytes, %s", name) << side << qint64(10);
        QTest::addRow("fills one byte short, %s", name) << side << qint64(99);
    }
}

void TestFormatsTextFiles::failedWriteKeepsTheOldFile()
{
    QFETCH(Side, side);
    QFETCH(qint64, room);
    PutBytes(m_path, "old\r\n");
    // Every shortfall must give the same message. The old content and a single file must remain,
    // so the failed write neither cut the old file nor left a partial file beside it.
    QCOMPARE(writeBytes(side, m_path, QByteArray(100, 'n'), room), QStringLiteral("Unable to write to %1").arg(m_path));
    QCOMPARE(BytesOf(m_path), QByteArray("old\r\n"));
    QCOMPARE(folderFiles(), QStringList{QFileInfo(m_path).fileName()});
}

void TestFormatsTextFiles::writeKeepsTheFilesPermissions_data()
{
    addSides();
    QTest::addColumn<int>("permissions");
    for (const auto &[name, side] : kSides) {
        QTest::addRow("owner only, %s", name) << side << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QTest::addRow("executable, %s", name)
            << side << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
                           | QFile::ExeUser | QFile::ReadGroup | QFile::ReadOther);
    }
}

void TestFormatsTextFiles::writeKeepsTheFilesPermissions()
{
    QFETCH(Side, side);
    QFETCH(int, permissions);
    PutBytes(m_path, "old");
    // setPermissions must succeed, or the later comparison would compare nothing meaningful.
    QVERIFY(QFile::setPermissions(m_path, QFile::Permissions(permissions)));
    QCOMPARE(writeBytes(side, m_path, "new"), QString());
    QCOMPARE(BytesOf(m_path), QByteArray("new"));
    // The replaced file must carry the exact permission bits it had before the write.
    QCOMPARE(int(QFile::permissions(m_path)), permissions);
}

void TestFormatsTextFiles::writeThroughALinkReplacesItsTarget_data()
{
    addSides();
    // Names its rows directly instead of looping over kSides.
    QTest::addRow("formats") << Side::Formats;
    QTest::addRow("editor") << Side::Editor;
}

void TestFormatsTextFiles::writeThroughALinkReplacesItsTarget()
{
    QFETCH(Side, side);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Данные")));
    const QString target = m_dir->filePath(QStringLiteral("Данные/Цель.txt"));
    PutBytes(target, "old");
    const QString link = m_dir->filePath(QStringLiteral("Ссылка.txt"));
    // The link holds a relative target, which resolves against the link's own folder, so the write
    // must follow it from there.
    QVERIFY(::symlink("Данные/Цель.txt", QFile::encodeName(link).constData()) == 0);

    QCOMPARE(writeBytes(side, link, "new"), QString());
    // The link must still be a link afterwards: the write replaced the target's content rather
    // than putting a regular file in the link's place.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(BytesOf(target), QByteArray("new"));
}

void TestFormatsTextFiles::longestNameIsWritten_data()
{
    addSides();
    QTest::addColumn<bool>("exists");
    for (const auto &[name, side] : kSides) {
        QTest::addRow("new file, %s", name) << side << false;
        QTest::addRow("replaced file, %s", name) << side << true;
    }
}

void TestFormatsTextFiles::longestNameIsWritten()
{
    QFETCH(Side, side);
    QFETCH(bool, exists);
    // 255 bytes, all a file name may have: the file written beside it first must not need more.
    const QString name = QString(125, QChar(0x0416)) + QStringLiteral(".text");
    QCOMPARE(name.toUtf8().size(), 255);
    const QString longest = m_dir->filePath(name);
    if (exists)
        PutBytes(longest, "old");
    QCOMPARE(writeBytes(side, longest, "new"), QString());
    QCOMPARE(BytesOf(longest), QByteArray("new"));
    // Exactly one file must exist afterwards, both when the file was new and when it was replaced.
    QCOMPARE(folderFiles().size(), 1);
}

QTEST_GUILESS_MAIN(TestFormatsTextFiles)
#include "tst_formats_text_files.moc"
