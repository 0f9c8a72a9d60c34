#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace vornik::test {

// Writes the bytes as the whole file; a file that cannot be written fails the test.
void PutBytes(const QString &path, const QByteArray &bytes);
// The file's bytes, or "<missing>" when it cannot be read.
QByteArray BytesOf(const QString &path);

// A fresh empty folder for each test function and the path of the file the test works on in it.
// A file test derives from it beside QObject and renews the folder in its init().
class FileFolderFixture {
protected:
    void renewFolder(const QString &fileName);
    // Every file of the folder, hidden ones too: a write leaves no temporary file behind.
    QStringList folderFiles() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

} // namespace vornik::test
