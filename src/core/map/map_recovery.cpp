/*
 * Keeps each map's unsaved canvas in a file under the project's recovery folder and offers it back
 * after a project opens. AutosaveMap writes through WriteMapRecovery only while a project is open,
 * a map is current and that map is modified; the file holds the canvas size, the entries and the
 * unread lines in the map file's format. OfferMapRecovery walks the map list. On the first
 * recovery the user accepts, it selects that map, loads the recovery file through LoadMapFrom and
 * leaves the undo stack unclean. Recovery files the user refuses are deleted.
 */
#include "core/map/map_recovery.h"

#include "core/interaction/dialogs.h"
#include "core/map/map_document.h"
#include "core/map/map_file.h"
#include "core/map/map_list.h"
#include "core/map/map_operations.h"
#include "core/project/editor_context.h"
#include "core/project/file_copies.h"
#include "core/project/names.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "core/treelist/tree_list.h"

#include <QDir>
#include <QFile>

namespace vornik {

namespace {

// %1 is the map name as the list shows it.
const QString kRestoreQuestion = QStringLiteral("Восстановить несохранённые изменения карты «%1»?");

QString recoveryFolder(const QString &projectFolder)
{
    return JoinPath(projectFolder, names::kRecoveryFolder);
}

} // namespace

QString MapRecoveryPath(const QString &projectFolder, const QString &mapName)
{
    return NamedFilePath(recoveryFolder(projectFolder), mapName, names::kMapFileSuffix);
}

bool AutosaveMap(const EditorContext &context)
{
    const OpenProject &project = context.project;
    // Nothing is kept when no project is open, when the canvas matches its file or when no map is
    // current; false tells the caller nothing was written.
    if (!project.isOpen() || !project.mapModified || !project.currentMap)
        return false;
    WriteMapRecovery(project.projectFolder, *project.currentMap, context.map);
    return true;
}

void WriteMapRecovery(const QString &projectFolder, const QString &mapName, const MapDocument &map)
{
    // The folder may not exist yet, for example on the first autosave or after RemoveMapRecoveries
    // deleted it, so it is made before each write.
    MakeFolder(recoveryFolder(projectFolder));
    WriteFileBytes(MapRecoveryPath(projectFolder, mapName), FormatMapFile(map.canvasSize(), map.entries(), map.unreadLines()));
}

void RemoveMapRecovery(const QString &projectFolder, const QString &mapName)
{
    QFile::remove(MapRecoveryPath(projectFolder, mapName));
}

void RemoveMapRecoveries(const QString &projectFolder)
{
    // Also takes the temporary file of an autosave that was killed half-way.
    QDir(recoveryFolder(projectFolder)).removeRecursively();
}

void OfferMapRecovery(EditorContext &context)
{
    OpenProject &project = context.project;
    if (!project.isOpen())
        return;
    TreeList &maps = context.mapList;
    // The list is walked from item 1 through count(), the same numbering that text and setSelected
    // take.
    for (int item = 1; item <= maps.count(); ++item) {
        const QString name = maps.text(item);
        // A name that MapNameFault objects to is skipped, so no recovery path is built from it.
        if (!MapNameFault(name).isEmpty())
            continue;
        const QString recovery = MapRecoveryPath(project.projectFolder, name);
        if (!QFile::exists(recovery))
            continue;
        // A refusal deletes the file, so the same question is not asked on the next open.
        if (!context.dialogs.askYesNo(kRestoreQuestion.arg(name))) {
            QFile::remove(recovery);
            continue;
        }
        // The map is made current before LoadMapFrom runs, so the recovered canvas goes to this
        // map.
        maps.setSelected(item);
        project.currentMap = name;
        LoadMapFrom(context, name, recovery);
        // The canvas differs from the map file, and no step of its history leads back to it.
        context.map.history().stack().resetClean();
        // Only the first accepted map is restored; recovery files of later maps stay on disk and
        // are not asked about.
        return;
    }
}

} // namespace vornik
