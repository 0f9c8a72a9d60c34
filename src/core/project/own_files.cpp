/*
 * Decides where the program writes its own files by probing the installation folder with a real
 * temporary write. When the probe succeeds the files go into the installation folder or one of its
 * subfolders; otherwise into the user's configuration or cache location. OwnFilesFolder probes on
 * every call, so each StartIniPath or StagingPath call opens and removes a temporary file.
 */
#include "core/project/own_files.h"

#include "core/error/vornik_error.h"
#include "core/project/file_copies.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/replacing_write.h"

#include <QStandardPaths>

namespace vornik {

namespace {

// A name no file of the installation has: the probe asks about the folder, whatever lies in it.
const QString kProbeName = QStringLiteral(".vornik-probe");

} // namespace

bool InstallationWritable(const QString &installFolder)
{
    try {
        // Never committed: the temporary file it opens is removed again.
        ReplacingWrite probe(JoinPath(installFolder, kProbeName));
        return true;
    } catch (const VornikError &) {
        return false;
    }
}

QString OwnFilesFolder(const QString &installFolder, OwnFiles files)
{
    if (InstallationWritable(installFolder)) {
        switch (files) {
        case OwnFiles::StartIni:
            return installFolder;
        case OwnFiles::RecentProjects:
            return JoinPath(installFolder, names::kSystemFolder);
        case OwnFiles::Staging:
            // Staging leaves the switch for the return below it, which also serves any value
            // outside the enum.
            break;
        }
        return JoinPath(installFolder, names::kStagingFolder);
    }
    // Staging goes under the cache location; the start file and the recent-project list share the
    // configuration folder.
    const QString folder =
        files == OwnFiles::Staging
            ? JoinPath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), names::kStagingFolder)
            : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Made on every call, since the user's folders may not exist yet on a first run.
    MakeFolder(folder);
    return folder;
}

QString StartIniPath(const QString &installFolder)
{
    return JoinPath(OwnFilesFolder(installFolder, OwnFiles::StartIni), names::kStartIni);
}

QString StagingPath(const QString &installFolder, const QString &file)
{
    return JoinPath(OwnFilesFolder(installFolder, OwnFiles::Staging), file);
}

} // namespace vornik
