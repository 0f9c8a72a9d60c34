/*
 * Keeps timestamped copies of map files in the backups folder and finds a map's backups by parsing
 * each file name back into a time. KeepMapBackup copies the current file under a time no earlier
 * than one millisecond past the newest backup, then deletes the oldest beyond kBackupsPerMap.
 * RenameMapBackups moves each backup to the new map name and keeps its time.
 */
#include "core/map/map_backups.h"

#include "core/project/file_copies.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vornik {

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss-zzz");
const QChar kSeparator = QLatin1Char(' ');

// The time in a backup's file name, or an invalid time when the name is no backup of the map.
QDateTime backupTime(const QString &fileName, const QString &mapName)
{
    const QString prefix = mapName + kSeparator;
    if (!fileName.startsWith(prefix) || !fileName.endsWith(names::kMapFileSuffix))
        return {};
    // Only the text between the prefix and the suffix is parsed, and it must match kTimeFormat
    // fully; any other name gives an invalid time and is not listed.
    const qsizetype stampLength = fileName.size() - prefix.size() - names::kMapFileSuffix.size();
    return QDateTime::fromString(fileName.mid(prefix.size(), stampLength), kTimeFormat);
}

QString backupName(const QString &mapName, const QDateTime &time)
{
    return mapName + kSeparator + time.toString(kTimeFormat) + names::kMapFileSuffix;
}

} // namespace

QStringList MapBackups(const QString &projectFolder, const QString &mapName)
{
    const QDir folder(BackupsFolderPath(projectFolder));
    QStringList backups;
    for (const QString &fileName : folder.entryList(QDir::Files, QDir::Name)) {
        if (backupTime(fileName, mapName).isValid())
            backups << folder.filePath(fileName);
    }
    return backups;
}

void KeepMapBackup(const QString &projectFolder, const QString &mapName, const QDateTime &now,
                   std::optional<QByteArrayView> replacement)
{
    const QString mapFile = MapFilePath(projectFolder, mapName);
    if (!QFileInfo::exists(mapFile))
        return;
    const QByteArray previous = ReadFileBytes(mapFile);
    // Identical bytes make no backup, so saving an unchanged map does not push real history out.
    if (replacement && *replacement == previous)
        return;
    QStringList backups = MapBackups(projectFolder, mapName);
    QDateTime time = now;
    if (!backups.isEmpty())
        time = std::max(time, backupTime(QFileInfo(backups.last()).fileName(), mapName).addMSecs(1));
    MakeFolder(BackupsFolderPath(projectFolder));
    WriteFileBytes(JoinPath(BackupsFolderPath(projectFolder), backupName(mapName, time)), previous);
    // Listed again so the new backup is counted: with 12 backups, the first 2 are removed and 10
    // remain.
    backups = MapBackups(projectFolder, mapName);
    for (qsizetype oldest = 0; oldest + kBackupsPerMap < backups.size(); ++oldest)
        QFile::remove(backups[oldest]);
}

void RenameMapBackups(const QString &projectFolder, const QString &oldName, const QString &newName)
{
    for (const QString &backup : MapBackups(projectFolder, oldName)) {
        const QDateTime time = backupTime(QFileInfo(backup).fileName(), oldName);
        // The result of the rename is not checked, so a failed rename leaves that backup under the
        // old name.
        QFile::rename(backup, JoinPath(BackupsFolderPath(projectFolder), backupName(newName, time)));
    }
}

} // namespace vornik
