#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vornik::test {

// A name as it stands in a list file, in the file's Windows-1251 bytes.
struct HostileName {
    const char *label;
    QByteArray bytes;
};

// Names that must never become paths: each leads out of the project folder, to the canaries'
// "victim", or holds what no file name may hold. The list files put them one to a line.
QList<HostileName> HostileNames(const QString &canaryFolder);

// The current test's table: a column "row", the index into HostileNames, one row per name.
void AddHostileNameRows();

// A folder "Канарейки" beside the project folder, with files a hostile name could reach: "victim"
// as a map's file, floor, ceiling and track, and as an object folder. Everything outside the
// project folder is noted as it was laid.
class Canaries {
public:
    explicit Canaries(const QString &projectFolder);

    QString folder() const { return m_folder; }
    // What outside the project folder is not as it was laid: a changed, missing or new file.
    // Empty when all is untouched.
    QStringList disturbed() const;

private:
    QHash<QString, QByteArray> outsideFiles() const;

    QString m_projectFolder;
    QString m_folder;
    QHash<QString, QByteArray> m_laid;
};

} // namespace vornik::test
