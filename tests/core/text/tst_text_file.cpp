/*
 * Checks the Windows-1251 text file layer: byte round trips through DecodeCp1251/EncodeCp1251 and
 * ReadFileBytes/WriteFileBytes, line reading and writing with CRLF ends, refusal of characters the
 * code page lacks, and the messages and on-disk state after open and create failures. Before each
 * test, init renews the fixture's folder, and the test then works on m_path inside m_dir. Faults
 * the operating system would not give on its own are raised with InjectedReadFault and
 * InjectedDiskFault objects, held for a block or for the rest of a test.
 */
#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/text/formats_bridge.h"
#include "core/text/text_file.h"
#include "engine/core/formats/cp1251.h"
#include "support/error_of.h"
#include "support/file_folder.h"
#include "support/read_faults.h"
#include "support/write_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vornik;
using vornik::test::BytesOf;
using vornik::test::DiskFault;
using vornik::test::ErrorOf;
using vornik::test::FormatsErrorOf;
using vornik::test::InjectedDiskFault;
using vornik::test::InjectedReadFault;
using vornik::test::PutBytes;

// QtTest runs each private slot as a test; the private FileFolderFixture base supplies m_dir,
// m_path, renewFolder and folderFiles.
class TestTextFile : public QObject, private test::FileFolderFixture {
    Q_OBJECT

private slots:
    void init();

    void everyByteRoundTrips();
    void undefinedByteKeepsTheRest();
    void refusesCharactersOutsideTheCodePage_data();
    void refusesCharactersOutsideTheCodePage();


    void missingFileCannotBeOpened();
    void injectedReadFaultRefusesOnlyItsFile();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void readOnlyFileIsNotReplaced();
};

void TestTextFile::init()
{
    // QtTest calls init before every test function, so no test sees files left by another; the
    // Cyrillic name puts non-ASCII paths through every call.
    renewFolder(QStringLiteral("Блокнот.txt"));
}

void TestTextFile::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    all += all; // twice, so that each byte also follows 0xFF and every other byte

    const QString text = DecodeCp1251(all);
    // Equal sizes mean every byte, defined in the code page or not, decodes to exactly one UTF-16
    // unit: 512 bytes give 512 units.
    QCOMPARE(text.size(), all.size());
    QCOMPARE(EncodeCp1251(text), all);

    PutBytes(m_path, all);
    // The same round trip again, this time through the file functions, so reading and writing must
    // not alter any byte either.
    WriteFileBytes(m_path, EncodeCp1251(DecodeCp1251(ReadFileBytes(m_path))));
    QCOMPARE(BytesOf(m_path), all);
}

void TestTextFile::undefinedByteKeepsTheRest()
{
    // Byte 0x98 has no letter in the code page; the expected lines show it read as U+0098 while
    // the letters around it are kept.
    const QByteArray bytes("\xc4\xe0\x98\xed\xe5\xf2\r\n\x98\r\n\xea\xee\xed\xe5\xf6");
    PutBytes(m_path, bytes);
    QCOMPARE(ReadTextLines(m_path), QStringList({QStringLiteral("Да\u0098нет"), QStringLiteral("\u0098"),
                                                 QStringLiteral("конец")}));
    WriteTextLines(m_path, ReadTextLines(m_path));
    // Writing lines puts CRLF after every line, so the last line, which had no line end, gains
    // one.
    QCOMPARE(BytesOf(m_path), bytes + "\r\n");
}

void TestTextFile::refusesCharactersOutsideTheCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("refused");   // the first character the code page lacks

    // Each row names the first character the encoder must refuse, even where a later one is also
    // outside the code page.
    QTest::newRow("a umlaut") << QStringLiteral("Привет, äbc") << 0xe4u;
    QTest::newRow("first of several") << QStringLiteral("abc中ä") << 0x4e2du;
    QTest::newRow("after undefined") << QStringLiteral("\u0098x\u0098ä") << 0xe4u;
    QTest::newRow("after the undefined byte's character") << QStringLiteral("\u0098xä") << 0xe4u;
    // A character beyond the 16-bit plane is reported by its full code point, not by half of its
    // surrogate pair.
    QTest::newRow("beyond the plane") << QStringLiteral("x😀") << 0x1f600u;
    QTest::newRow("lone surrogate") << QString(QStringLiteral("ab") + QChar(0xd800) + QStringLiteral("c")) << 0xd800u;
    QTest::newRow("substitute character itself") << QStringLiteral("\ufffd") << 0xfffdu;
    QTest::newRow("replacement character") << QStringLiteral("a\ufffd") << 0xfffdu;
    // µ is encoded without complaint, so the refusal falls on the second character.
    QTest::newRow("micro sign's neighbour") << QStringLiteral("µ¸") << 0xb8u;
}

void TestTextFile::refusesCharactersOutsideTheCodePage()
{
    QFETCH(QString, text);
    QFETCH(uint, refused);
    const QString message = messages::notInCodePage(char32_t(refused));
    // U+ and at least four upper-case hex digits: 0xe4 gives (U+00E4), 0x1f600 gives (U+1F600).
    const QString code = QStringLiteral("(U+") + QString::number(refused, 16).toUpper().rightJustified(4, u'0') + u')';
    QVERIFY2(message.contains(code), qPrintable(message));
    // The rules and the editor's wrapper of them refuse alike.
    QCOMPARE(FormatsErrorOf([&] { formats::EncodeCp1251(Utf8OfText(text)); }), message);
    QCOMPARE(ErrorOf([&] { EncodeCp1251(text); }), message);

    // Both writers must throw before touching the file, so the old five bytes stay as they were.
    PutBytes(m_path, "old\r\n");
    QVERIFY_THROWS_EXCEPTION(VornikError, WriteTextFile(m_path, text));
    QVERIFY_THROWS_EXCEPTION(VornikError, WriteTextLines(m_path, {text}));
    QCOMPARE(BytesOf(m_path), QByteArray("old\r\n"));
}

void TestTextFile::missingFileCannotBeOpened()
{
    // The check below also demands text after this prefix, the reason for the failure.
    const QString start = QStringLiteral("Cannot open file \"%1\". ").arg(m_path);
    for (const auto &read : {std::function<void()>([&] { ReadFileBytes(m_path); }),
                             std::function<void()>([&] { ReadTextFile(m_path); }),
                             std::function<void()>([&] { ReadTextLines(m_path); })}) {
        try {
            read();
            QFAIL("no error");
        } catch (const VornikError &e) {
            QVERIFY2(e.message().startsWith(start) && e.message().size() > start.size(), qPrintable(e.message()));
        }
    }
    // The Try form reports a missing file with an empty optional instead of throwing.
    QVERIFY(!TryReadFileBytes(m_path));
    PutBytes(m_path, "x");
    QCOMPARE(TryReadFileBytes(m_path), std::optional<QByteArray>("x"));
}

void TestTextFile::injectedReadFaultRefusesOnlyItsFile()
{
    const QString other = m_dir->filePath(QStringLiteral("Другой.txt"));
    PutBytes(m_path, "x");
    PutBytes(other, "y");
    {
        // The fault is set through a path spelled with /./, yet reading m_path must be refused, so
        // the refusal may not depend on how the path is spelled.
        const InjectedReadFault unreadable(m_dir->path() + QStringLiteral("/./") + QFileInfo(m_path).fileName());
        QCOMPARE(ErrorOf([&] { ReadFileBytes(m_path); }),
                 QStringLiteral("Cannot open file \"%1\". Permission denied").arg(m_path));
        QVERIFY(!TryReadFileBytes(m_path));
        // A file beside the refused one stays readable.
        QCOMPARE(ReadFileBytes(other), QByteArray("y"));
        // Only reading is refused: the file can still be replaced.
        WriteFileBytes(m_path, "z");
    }
    // Once the fault object is gone, reading works again and shows the bytes written while it
    // held.
    QCOMPARE(ReadFileBytes(m_path), QByteArray("z"));
}

void TestTextFile::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("isFolder");

    // Parent folder does not exist, so the file cannot be created.
    QTest::newRow("missing folder") << QStringLiteral("Нет/Блокнот.txt") << false;
    QTest::newRow("target is a folder") << QStringLiteral("Ресурсы") << true;
}

void TestTextFile::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, target);
    QFETCH(bool, isFolder);
    const QString path = m_dir->filePath(target);
    // Creates a folder under the target name, so creating a file with that name has to fail.
    if (isFolder)
        QVERIFY(QDir(m_dir->path()).mkdir(target));

    const QString start = QStringLiteral("Cannot create file \"%1\". ").arg(path);
    try {
        WriteTextFile(path, QStringLiteral("новое"));
        QFAIL("no error");
    } catch (const VornikError &e) {
        QVERIFY2(e.message().startsWith(start) && e.message().size() > start.size(), qPrintable(e.message()));
    }
    QCOMPARE(QFileInfo(path).isDir(), isFolder);
    QCOMPARE(QFileInfo::exists(path), isFolder);
    // The folder's file list stays empty: the failed write leaves no file behind.
    QCOMPARE(folderFiles(), QStringList());
}

void TestTextFile::readOnlyFileIsNotReplaced()
{
    PutBytes(m_path, "old\r\n");
    QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadUser));
    // File permissions may not stop a privileged user, so the injected ReadOnlyFiles fault makes
    // the refusal hold however the tests are run.
    const InjectedDiskFault readOnlyEvenForRoot(DiskFault::ReadOnlyFiles, 0);

    const QString start = QStringLiteral("Cannot create file \"%1\". ").arg(m_path);
    try {
        WriteTextLines(m_path, {QStringLiteral("новое")});
        QFAIL("no error");
    } catch (const VornikError &e) {
        QVERIFY2(e.message().startsWith(start) && e.message().size() > start.size(), qPrintable(e.message()));
    }
    QCOMPARE(BytesOf(m_path), QByteArray("old\r\n"));
    // Only the original file remains; nothing else was left beside it.
    QCOMPARE(folderFiles(), QStringList{QFileInfo(m_path).fileName()});
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
