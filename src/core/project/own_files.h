#pragma once

#include <QString>

// Where the program keeps what it writes of its own: "Start.ini", the recent-project list and the
// staging folder. A portable installation (a folder the user unpacked or built) keeps them beside
// the executable, as always; an installation the user cannot write (one the system's package
// manager put in place) keeps them in the user's configuration and cache folders instead.
namespace vornik {

enum class OwnFiles {
    StartIni,        // "Start.ini"
    RecentProjects,  // "Список проектов.txt"
    Staging,         // the staging folder "Временная"
};

// True when a file can be created in the installation folder: tried through the one write path,
// so whatever refuses a real write refuses this too. Leaves nothing behind.
bool InstallationWritable(const QString &installFolder);

// The one decision where the program's own files of a sort live: the installation folder (or its
// "Система" or "Временная") when it can be written, the user's folder otherwise, made when missing.
QString OwnFilesFolder(const QString &installFolder, OwnFiles files);

QString StartIniPath(const QString &installFolder);
// A file or folder in the staging folder.
QString StagingPath(const QString &installFolder, const QString &file);

} // namespace vornik
