/*
 * Whole-file helpers, plus a fixture whose `renewFolder` replaces its temporary folder, so each
 * test function starts in an empty folder with a file path inside it.
 */
#include "support/file_folder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace vornik::test {

void PutBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    // The written count must equal the byte count, so a short write also fails the test.
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray BytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void FileFolderFixture::renewFolder(const QString &fileName)
{
    // Assigning the new `QTemporaryDir` destroys the previous one, which removes the last test's
    // folder and everything in it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(fileName);
}

QStringList FileFolderFixture::folderFiles() const
{
    return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace vornik::test
