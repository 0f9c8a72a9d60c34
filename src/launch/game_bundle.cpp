/*
 * Writes a self-contained game into a new folder and packs it as a .tar.gz beside that folder. The
 * file list is built first: the project's settings and resources, the engine, its library, the
 * font, and the Qt and GStreamer runtime that FindRuntimeFiles reports. Each file is then copied
 * while the progress window counts along. The start script is written last and made executable,
 * then tar packs the folder. ExportGameBundle asks for the folder, refuses a non-empty one, and
 * reports the bundle WriteGameBundle returns.
 */
#include "launch/game_bundle.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/interaction/dialogs.h"
#include "core/interaction/progress.h"
#include "core/project/editor_context.h"
#include "core/project/file_copies.h"
#include "core/project/names.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "launch/runtime_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

namespace vornik {

namespace {

// Appended to the cleaned folder path, so "/home/u/Game/" gives the archive "/home/u/Game.tar.gz"
// beside the folder.
const QString kArchiveSuffix = QStringLiteral(".tar.gz");
const QString kCopying = QStringLiteral("Экспорт игры: файл %1 из %2");
const QString kPacking = QStringLiteral("Экспорт игры: архив %1");
const QString kFolderNotEmpty =
    QStringLiteral("Папка %1 уже есть и не пуста. Игра не записана: выберите для неё новую папку.");
const QString kWritten = QStringLiteral("Игра записана.\n\nПапка: %1\nАрхив: %2\n\nФайлов: %3, из них библиотек "
                                        "и модулей Qt и GStreamer: %4.\nИгра запускается файлом %5 в этой папке.");

// The launcher finds its library beside itself; the rest of the system is taken from the folder.
const QByteArray kStartScript = R"SH(#!/bin/sh
# Starts the game with the Qt and GStreamer libraries and plugins it carries.
here=$(dirname "$(readlink -f "$0")")
export LD_LIBRARY_PATH="$here/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export QT_PLUGIN_PATH="$here/plugins"
export GST_PLUGIN_SYSTEM_PATH_1_0="$here/lib/gstreamer-1.0"
export GST_PLUGIN_PATH_1_0=
export GST_PLUGIN_SCANNER_1_0="$here/lib/gst-plugin-scanner"
export GST_REGISTRY_1_0="${XDG_CACHE_HOME:-$HOME/.cache}/vornik-fps-game/gstreamer-registry.bin"
mkdir -p "$(dirname "$GST_REGISTRY_1_0")"
cd "$here" && exec "./)SH" + names::kExportedEngine.toUtf8() + R"SH(" "$@"
)SH";

// The files of the project the engine reads: the settings file and the resources tree.
std::vector<CarriedFile> projectFiles(const QString &projectFolder)
{
    // The settings file goes first and is renamed to the game name plus the settings suffix,
    // whatever it is called in the project.
    std::vector<CarriedFile> files{{ProjectSettingsPath(projectFolder), names::kGameName + names::kProjectSettingsSuffix}};
    const QDir project(projectFolder);
    // Hidden files are included, and every file under the resources tree keeps its path relative
    // to the project folder, e.g. "Ресурсы/a/b.png".
    QDirIterator it(ResourcesPath(projectFolder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.push_back({path, project.relativeFilePath(path)});
    }
    return files;
}

void copyInto(const CarriedFile &file, const QString &folder)
{
    const QString target = JoinPath(folder, file.target);
    // Every parent folder of the target is made first, so nested resource paths and
    // "lib/gstreamer-1.0/…" can be copied in any order.
    MakeFolder(DirectoryPart(target));
    // A copy keeps the source's permissions, so the engine and the scanner stay runnable.
    if (!QFile::copy(file.source, target))
        throw VornikError(messages::unableToWrite(target));
}

void packFolder(const QString &folder, const QString &archive)
{
    const QFileInfo info(folder);
    QProcess tar;
    tar.setProcessChannelMode(QProcess::MergedChannels);
    // "-C parent name" puts a single top folder, named like the export folder, into the archive
    // rather than absolute paths.
    tar.start(QStringLiteral("tar"), {QStringLiteral("-czf"), archive, QStringLiteral("-C"), info.absolutePath(),
                                      info.fileName()});
    // No timeout; the merged channels let readAll return tar's errors along with its normal output
    // for the message.
    if (!tar.waitForFinished(-1) || tar.exitStatus() != QProcess::NormalExit || tar.exitCode() != 0)
        throw VornikError(messages::unableToWrite(archive) + QLatin1Char('\n') +
                          QString::fromLocal8Bit(tar.readAll()).trimmed() + tar.errorString());
}

} // namespace

GameBundle WriteGameBundle(EditorContext &context, const QString &folder)
{
    const QString engine = SystemPath(context.installFolder, names::kEngine);
    const QString library = SystemPath(context.installFolder, names::kEngineLibrary);
    const QString font = SystemPath(context.installFolder, names::kGameFont);
    // All three installed files are checked before anything is created, so a missing one leaves
    // the disk untouched.
    for (const QString &needed : {engine, library, font})
        if (!QFileInfo::exists(needed))
            throw VornikError(messages::cannotFindFile(needed));

    std::vector<CarriedFile> files = projectFiles(context.project.projectFolder);
    files.push_back({engine, names::kExportedEngine});
    files.push_back({library, names::kEngineLibrary});
    files.push_back({font, names::kGameFont});
    // Runtime files are appended last; their count is reported separately in the result.
    const std::vector<CarriedFile> runtime = FindRuntimeFiles(library);
    files.insert(files.end(), runtime.begin(), runtime.end());

    context.progress.show();
    // The guard hides the progress window both on return and when a copy or tar throws.
    const auto hide = qScopeGuard([&context] { context.progress.hide(); });
    MakeFolder(folder);
    // One more than the list for the start script: with 120 files the copies show 1 to 120 of 121
    // and the script shows 121 of 121.
    const int total = int(files.size()) + 1;
    for (int i = 0; i < int(files.size()); ++i) {
        context.progress.setText(kCopying.arg(i + 1).arg(total));
        copyInto(files[std::size_t(i)], folder);
    }
    const QString script = JoinPath(folder, names::kGameStartScript);
    context.progress.setText(kCopying.arg(total).arg(total));
    // The script is written after the copies; the execute bits for owner, group and others are
    // added to whatever permissions the write left.
    WriteFileBytes(script, kStartScript);
    QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);

    const QString archive = QDir::cleanPath(folder) + kArchiveSuffix;
    context.progress.setText(kPacking.arg(QFileInfo(archive).fileName()));
    packFolder(folder, archive);
    // The files count includes the script.
    return {archive, total, int(runtime.size())};
}

void ExportGameBundle(EditorContext &context)
{
    if (!context.project.isOpen())
        return;
    // An empty chosen path means the dialog was cancelled.
    const QString chosen = context.dialogs.chooseSaveFile(QString());
    if (chosen.isEmpty())
        return;
    const QString folder = QDir::cleanPath(chosen);
    // A folder that exists but is empty, hidden entries included, is accepted; a non-empty one is
    // refused before anything is written.
    if (QFileInfo(folder).exists() && !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        context.dialogs.showMessage(kFolderNotEmpty.arg(QDir::toNativeSeparators(folder)));
        return;
    }
    const GameBundle bundle = WriteGameBundle(context, folder);
    // The two-argument arg fills %1 and %2, and the chained calls then fill %3, %4 and %5 in
    // order.
    context.dialogs.showMessage(kWritten.arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(bundle.archive))
                                    .arg(bundle.files)
                                    .arg(bundle.runtimeFiles)
                                    .arg(names::kGameStartScript));
}

} // namespace vornik
