/*
 * Supplies object names crafted to escape or break the project's folders, plus canary files beside
 * the project to catch any escape. `HostileNames` pairs a row label with each name's raw
 * Windows-1251 bytes. `AddHostileNameRows` makes one data row per label, holding that name's
 * index. `Canaries` lays its files in a folder next to the project and snapshots every file
 * outside the project folder. `disturbed` compares a later snapshot with that one and reports
 * files gone, changed or new.
 */
#include "support/hostile_names.h"

#include "core/project/file_copies.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"

#include <QDir>
#include <QTest>
#include <QDirIterator>

namespace vornik::test {

namespace {

const QString kVictim = QStringLiteral("victim");

} // namespace

QList<HostileName> HostileNames(const QString &canaryFolder)
{
    // The lists and the objects sit three folders deep: project, "Ресурсы", "Карты" or "Объекты".
    const QByteArray up = EncodeCp1251(QStringLiteral("../../../") + QDir(canaryFolder).dirName() + QLatin1Char('/'));
    QByteArray backslashed = up;
    // The same climb with backslash separators, used by the "a\\b" row.
    backslashed.replace('/', '\\');
    // The NUL row passes an explicit length of 7, because a plain literal would end at the NUL.
    return {
        {"../x", up + kVictim.toLatin1()},
        {"..", ".."},
        {".", "."},
        {"a/b", EncodeCp1251(QDir(canaryFolder).dirName() + QLatin1Char('/') + kVictim)},
        {"a\\b", backslashed + kVictim.toLatin1()},
        {"NUL", QByteArray("vic\0tim", 7)},
        {"300 bytes", QByteArray(300, 'v')},
        {"control character", "vic\x01tim"},
        {"outside Windows-1251", "victim\x98"},
        {"absolute path", EncodeCp1251(JoinPath(canaryFolder, kVictim))},
    };
}

Canaries::Canaries(const QString &projectFolder)
    : m_projectFolder(QDir::cleanPath(projectFolder))
    , m_folder(JoinPath(DirectoryPart(m_projectFolder), QStringLiteral("Канарейки")))
{
    MakeFolder(m_folder);
    // The map file holds a count no reader takes, so reading it would be told on the screen.
    WriteFileBytes(JoinPath(m_folder, kVictim + names::kMapFileSuffix), "2000\r\n2000\r\nx\r\n");
    for (const QString &suffix : {names::kFloorSuffix, names::kCeilingSuffix, QStringLiteral(".mp3")})
        WriteFileBytes(JoinPath(m_folder, kVictim + suffix), EncodeCp1251(QStringLiteral("canary ") + suffix));
    // A folder named victim holding an icon and a settings file, shaped like an object folder.
    MakeFolder(JoinPath(m_folder, kVictim));
    for (const QString &file : {names::kObjectIcon, names::kObjectSettings})
        WriteFileBytes(JoinPath(m_folder, kVictim, file), EncodeCp1251(QStringLiteral("canary ") + file));
    // The snapshot is taken after every canary is written, so the canaries count as laid files
    // rather than new ones.
    m_laid = outsideFiles();
}

QHash<QString, QByteArray> Canaries::outsideFiles() const
{
    QHash<QString, QByteArray> files;
    // Walks the project's whole parent folder, hidden and system files included. Only files under
    // the project folder are skipped, because changes there are expected.
    QDirIterator it(DirectoryPart(m_projectFolder), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The added "/" keeps a sibling folder whose name merely starts with the project's name,
        // such as "Игра2" beside "Игра", from being skipped.
        if (!path.startsWith(m_projectFolder + QLatin1Char('/')))
            files.insert(path, ReadFileBytes(path));
    }
    return files;
}

QStringList Canaries::disturbed() const
{
    const QHash<QString, QByteArray> now = outsideFiles();
    QStringList changes;
    for (auto laid = m_laid.cbegin(); laid != m_laid.cend(); ++laid) {
        if (!now.contains(laid.key()))
            changes << QStringLiteral("gone: ") + laid.key();
        else if (now.value(laid.key()) != laid.value())
            changes << QStringLiteral("changed: ") + laid.key();
    }
    // A second pass finds files that exist now but were absent from the snapshot.
    for (auto file = now.cbegin(); file != now.cend(); ++file) {
        if (!m_laid.contains(file.key()))
            changes << QStringLiteral("new: ") + file.key();
    }
    return changes;
}

void AddHostileNameRows()
{
    QTest::addColumn<int>("row");
    // The rows' labels do not depend on where the canaries are.
    const QList<HostileName> names = HostileNames(QStringLiteral("Канарейки"));
    for (int row = 0; row < names.size(); ++row)
        QTest::newRow(names.at(row).label) << row;
}

} // namespace vornik::test
