/*
 * Checks that `IniFile` reads and writes Windows-1251 ini files on disk. Integers are written in
 * decimal, and every call goes back to the file rather than to contents kept in memory. A write
 * that cannot be done throws `VornikError` and leaves the disk as it was. `init` gives each test
 * row a fresh folder and path through `FileFolderFixture`. `putFile` and `BytesOf` set up the disk
 * and read it back raw.
 */
#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/ini/ini_file.h"
#include "core/text/cp1251.h"
#include "support/file_folder.h"
#include "support/write_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

using namespace vornik;
using vornik::test::BytesOf;
using vornik::test::DiskFault;
using vornik::test::InjectedDiskFault;
using vornik::test::PutBytes;

namespace {

// A default no file line holds, so reading it back proves the key was absent.
const QString kDefault = QStringLiteral("по умолчанию");

// File contents are given as text and stored in Windows-1251; a null text means no file.
void putFile(const QString &path, const QString &text)
{
    // Only a null text skips the file; an empty but non-null text still creates an empty file.
    if (text.isNull())
        return;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = EncodeCp1251(text);
    QCOMPARE(file.write(bytes), bytes.size());
}

// A call that does not throw yields "<no error>", so a missing refusal fails as a text mismatch.
// Exceptions other than `VornikError` escape.
QString expectedError(const std::function<void()> &call)
{
    try {
        call();
    } catch (const VornikError &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

class TestIniFile : public QObject, private test::FileFolderFixture {
    Q_OBJECT

private slots:
    void init();

    void writesIntegersInDecimal_data();
    void writesIntegersInDecimal();
    void readsTheFileEachTime();

    void refusedWriteKeepsTheFile_data();
    void refusedWriteKeepsTheFile();
    void readOnlyFileIsRefused();
    void textOutsideTheCodePageIsRefused_data();
    void textOutsideTheCodePageIsRefused();
};

void TestIniFile::init()
{
    // QtTest calls `init` before every test function and data row, so no row sees files left by
    // another.
    renewFolder(QStringLiteral("Настройка.ini"));
}

void TestIniFile::writesIntegersInDecimal_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("zero") << 0 << QByteArray("wid=0");
    QTest::newRow("positive") << 255 << QByteArray("wid=255");
    QTest::newRow("negative") << -7 << QByteArray("wid=-7");
    // The smallest int has no positive counterpart, yet it must still be written as its plain
    // decimal text.
    QTest::newRow("smallest") << std::numeric_limits<int>::min() << QByteArray("wid=-2147483648");
}

void TestIniFile::writesIntegersInDecimal()
{
    QFETCH(int, value);
    QFETCH(QByteArray, line);
    const IniFile ini(m_path);
    ini.writeInteger("mas", "wid", value);
    QCOMPARE(BytesOf(m_path), "[mas]\r\n" + line + "\r\n");
    // The read default 1 differs from every row's value, so a read that fell back to the default
    // would fail.
    QCOMPARE(ini.readInteger("mas", "wid", 1), value);
}

// The same `IniFile` object must see the file replaced behind its back, both when reading level=2
// and when appending "other". A copy kept from the first write would leave level at 1.
void TestIniFile::readsTheFileEachTime()
{
    const IniFile ini(m_path);
    ini.writeString("test", "level", "1");
    QCOMPARE(ini.readString("test", "level", kDefault), QStringLiteral("1"));
    QVERIFY(QFile::remove(m_path));
    putFile(m_path, "[test]\r\nlevel=2\r\n");
    QCOMPARE(ini.readInteger("test", "level", 0), 2);
    ini.writeString("test", "other", "x");
    QCOMPARE(BytesOf(m_path), QByteArray("[test]\r\nlevel=2\r\nother=x\r\n"));
}

void TestIniFile::refusedWriteKeepsTheFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("isFolder");

    QTest::newRow("missing folder") << QStringLiteral("Нет/Игра.fps") << false;
    QTest::newRow("target is a folder") << QStringLiteral("Игра.fps") << true;
}

void TestIniFile::refusedWriteKeepsTheFile()
{
    QFETCH(QString, target);
    QFETCH(bool, isFolder);
    const QString path = m_dir->filePath(target);
    if (isFolder)
        QVERIFY(QDir(m_dir->path()).mkdir(target));
    const IniFile ini(path);

    // Both write paths are checked: the string write against the literal text and the integer
    // write against the `messages` helper.
    QCOMPARE(expectedError([&] { ini.writeString("globalnie", "avtor", "Я"); }),
             QStringLiteral("Unable to write to ") + path);
    QCOMPARE(expectedError([&] { ini.writeInteger("test", "level", 1); }), messages::unableToWrite(path));
    // A refused write creates nothing: no target file, no leftover file in the folder, and a later
    // read still gets the default.
    QCOMPARE(QFileInfo(path).isDir(), isFolder);
    QCOMPARE(QFileInfo::exists(path), isFolder);
    QCOMPARE(folderFiles(), QStringList());
    QCOMPARE(ini.readString("globalnie", "avtor", kDefault), kDefault);
}

void TestIniFile::readOnlyFileIsRefused()
{
    putFile(m_path, "[mas]\r\nwid=1\r\n");
    QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadUser));
    // The injected fault keeps the write failing even for a user whose permissions would let it
    // through. It holds for as long as this object lives.
    const InjectedDiskFault readOnlyEvenForRoot(DiskFault::ReadOnlyFiles, 0);
    const IniFile ini(m_path);
    QCOMPARE(expectedError([&] { ini.writeInteger("mas", "wid", 2); }), QStringLiteral("Unable to write to ") + m_path);
    QCOMPARE(BytesOf(m_path), QByteArray("[mas]\r\nwid=1\r\n"));
    // Only the original file stays in the folder, with its bytes and value unchanged.
    QCOMPARE(folderFiles(), QStringList{QFileInfo(m_path).fileName()});
    QCOMPARE(ini.readInteger("mas", "wid", 0), 1);
}

void TestIniFile::textOutsideTheCodePageIsRefused_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // Each row puts 中 in a different part of the write: a replaced value, an appended value, a new
    // section name, and a key name in a file that does not exist yet.
    QTest::newRow("replaced value") << "[s]\r\nk=1\r\n" << "s" << "k" << "a中";
    QTest::newRow("appended value") << "[s]\r\nk=1\r\n" << "s" << "j" << "a中";
    QTest::newRow("new section name") << "[s]\r\nk=1\r\n" << "中" << "k" << "1";
    QTest::newRow("new key name in new file") << QString() << "s" << "中" << "1";
}

void TestIniFile::textOutsideTheCodePageIsRefused()
{
    QFETCH(QString, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    putFile(m_path, before);
    const QByteArray old = BytesOf(m_path);
    // The message names the character that cannot be encoded. The file bytes afterwards must equal
    // those before, so a refused write touches nothing on disk.
    QCOMPARE(expectedError([&] { IniFile(m_path).writeString(section, key, value); }),
             messages::notInCodePage(QChar(0x4e2d)));
    QCOMPARE(BytesOf(m_path), old);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
