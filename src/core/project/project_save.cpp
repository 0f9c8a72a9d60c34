/*
 * Writes the open project's object tree and map list to their files and saves a map; the entry
 * points differ in which map they save and whether unchanged lists are rewritten.
 * OfferToSaveProject runs before a project is replaced: it asks the user and then removes the map
 * recovery files whatever the answer.
 */
#include "core/project/project_save.h"

#include "core/interaction/dialogs.h"
#include "core/map/map_list.h"
#include "core/map/map_operations.h"
#include "core/map/map_recovery.h"
#include "core/project/editor_context.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "core/treelist/tree_list.h"

namespace vornik {

namespace {

void writeLists(EditorContext &context)
{
    const QString folder = context.project.projectFolder;
    context.objectTree.save(ObjectListPath(folder));
    context.mapList.save(MapListPath(folder));
}

void writeIfChanged(const TreeList &list, const QString &path)
{
    const QByteArray bytes = list.fileBytes();
    // The file is rewritten only when its bytes differ from the list's, so an unchanged list
    // leaves its file untouched.
    if (TryReadFileBytes(path) != bytes)
        WriteFileBytes(path, bytes);
}

} // namespace

void WriteChangedLists(EditorContext &context)
{
    const QString folder = context.project.projectFolder;
    writeIfChanged(context.objectTree, ObjectListPath(folder));
    writeIfChanged(context.mapList, MapListPath(folder));
}

void WriteProject(EditorContext &context)
{
    writeLists(context);
    // This saves the map named by currentMap, whereas SaveProject saves the list's selected entry;
    // both clear mapModified even when no map was saved.
    if (context.project.currentMap)
        SaveMap(context, *context.project.currentMap);
    context.project.mapModified = false;
}

void SaveProject(EditorContext &context)
{
    // Without an open project the folder is empty, so no list path is formed and nothing is
    // written.
    if (!context.project.isOpen())
        return;
    writeLists(context);
    const TreeList &maps = context.mapList;
    // A selected name that MapNameFault refuses skips only the map save; the lists above are
    // written regardless.
    if (!maps.isEmpty() && MapNameFault(maps.text(maps.selected())).isEmpty())
        SaveMap(context, maps.text(maps.selected()));
    context.project.mapModified = false;
}

void OfferToSaveProject(EditorContext &context)
{
    // With no project open there is nothing to save and no recovery folder to clear.
    if (!context.project.isOpen())
        return;
    if (context.dialogs.askYesNo(QStringLiteral("Сохранить изменения проекта?")))
        WriteProject(context);
    // The project is left with its changes saved or given up: nothing is to be recovered.
    RemoveMapRecoveries(context.project.projectFolder);
}

} // namespace vornik
