#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// Earlier versions of the map files, kept in the project's backups folder, which the game engine
// never reads. A backup is named map name + " " + the time it was made + the map file suffix
// ("Карта1 2026-12-13 04-18-08-123.map_.txt"): map names hold no space, so the name tells the map,
// and a map's backups sort by time.
namespace vornik {

inline constexpr int kBackupsPerMap = 10;

// Keeps a copy of the map's file as it is now, unless the file is missing or already holds the
// replacement, and deletes that map's oldest backups beyond kBackupsPerMap. A backup never takes
// an earlier time than the map's newest one. Throws VornikError when the copy cannot be written.
void KeepMapBackup(const QString &projectFolder, const QString &mapName, const QDateTime &now,
                   std::optional<QByteArrayView> replacement = std::nullopt);

// A renamed map takes its backups along, so a later map of the old name starts a history of its
// own. A backup that cannot be renamed stays under the old name.
void RenameMapBackups(const QString &projectFolder, const QString &oldName, const QString &newName);

// The paths of the map's backups, oldest first.
QStringList MapBackups(const QString &projectFolder, const QString &mapName);

} // namespace vornik
