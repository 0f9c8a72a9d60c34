/*
 * Carries out the map list's commands: choosing, adding, deleting, reordering and renaming maps,
 * while keeping the project folder's files, the backups, the per-map undo histories and the canvas
 * in step with the list. Entries are numbered from 1, and most commands act on the selected one. A
 * name is cleaned, made unique and checked by MapNameFault before any file changes; an entry whose
 * name fails stays listed, but no file under it is read, deleted or renamed. Switching maps first
 * offers to save the current one, and dropping a map's canvas empties it outside the history.
 */
#include "core/map/map_list.h"

#include "core/error/vornik_error.h"
#include "core/interaction/dialogs.h"
#include "core/map/map_backups.h"
#include "core/map/map_document.h"
#include "core/map/map_operations.h"
#include "core/project/editor_context.h"
#include "core/project/file_copies.h"
#include "core/project/names.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/text/formats_bridge.h"
#include "core/treelist/tree_list.h"

#include "engine/core/formats/map_list.h"

#include <QDateTime>
#include <QFile>

namespace vornik {

namespace {

const QString kNewMapTitle = QStringLiteral("Добавление карты");
const QString kRenameTitle = QStringLiteral("Переименовать");
const QString kNamePrompt = QStringLiteral("Введите имя:");
const QString kDefaultMapName = QStringLiteral("Карта");
const QString kDeleteQuestion = QStringLiteral("Удалить карту: %1 ?");
const QString kCannotRenameMap = QStringLiteral("Не могу переименовать карту!");
const QString kCannotRenameFloor = QStringLiteral("Не могу переименовать текстуру пола!");
const QString kCannotRenameCeiling = QStringLiteral("Не могу переименовать текстуру потолка!");
const QString kBadEntryRename = QStringLiteral("Карту нельзя переименовать: %1");

// The map list's operations need an open project and at least one entry.
bool hasMaps(const EditorContext &context)
{
    // Checked first by every command below that reads the selected entry.
    return context.project.isOpen() && !context.mapList.isEmpty();
}

// The name as it will be stored: cleaned, unique in the list, writable in Windows-1251 and short
// enough for every file the map owns (a name that fails is refused before anything changes).
QString enteredMapName(const TreeList &mapList, const QString &answer)
{
    // The fault check comes after UniqueMapName, since the appended "1"s lengthen the name and
    // could push it past what the map's file names allow.
    const QString name = UniqueMapName(mapList, CleanMapName(answer));
    const QString fault = MapNameFault(name);
    // Throwing here stops NewMap and RenameMap before the list or any file changes.
    if (!fault.isEmpty())
        throw VornikError(QStringLiteral("Имя карты не принято: ") + fault);
    return name;
}

void renameFile(EditorContext &context, const QString &from, const QString &to, const QString &failure)
{
    // A failed rename is only reported; the caller goes on with the other files and the list.
    if (!QFile::rename(from, to))
        context.dialogs.showMessage(failure);
}

void deleteMapFiles(const QString &folder, const QString &name)
{
    // The deleted map's file stays among its backups; without that copy nothing is deleted.
    KeepMapBackup(folder, name, QDateTime::currentDateTime());
    // Removal failures are not checked, so a file that is already missing does not stop the others
    // from going.
    QFile::remove(MapFilePath(folder, name));
    QFile::remove(FloorTexturePath(folder, name));
    QFile::remove(CeilingTexturePath(folder, name));
}

// The canvas is emptied and belongs to no map, its unsaved changes given up.
void dropCanvasMap(EditorContext &context)
{
    MapHistory &history = context.map.history();
    // Opening no map first gives up the left map's unsaved steps, and the Unrecorded guard keeps
    // the clearing out of the new history.
    history.open(std::nullopt);
    MapHistory::Unrecorded unrecorded(history);
    ClearMap(context, false);
    // With no current map and mapModified false, OfferToSaveMap has nothing to save afterwards.
    context.project.currentMap.reset();
    context.project.mapModified = false;
}

void swapWithSelected(TreeList &mapList, int other)
{
    const int selected = mapList.selected();
    const QString moved = mapList.text(selected);
    mapList.setText(selected, mapList.text(other));
    mapList.setText(other, moved);
    // The texts are swapped, not the items, and the selection follows the moved name.
    mapList.setSelected(other);
}

} // namespace

void SelectMap(EditorContext &context)
{
    if (!hasMaps(context))
        return;
    // The map being left is offered for saving before the selected map replaces it on the canvas.
    OfferToSaveMap(context);
    OpenProject &project = context.project;
    const QString name = context.mapList.text(context.mapList.selected());
    if (!MapNameFault(name).isEmpty()) {
        // Reported when the project opened; nothing is loaded, so nothing is saved under it.
        dropCanvasMap(context);
        return;
    }
    // currentMap is set before the load, so a load that throws still leaves the canvas tied to
    // this name.
    project.currentMap = name;
    LoadMap(context, name);
}

QString AskNewMapName(EditorContext &context, const TreeList &mapList)
{
    // Example: with two maps listed the proposal is "Карта3"; the answer is then made unique and
    // checked like any other.
    const QString defaultName = kDefaultMapName + QString::number(mapList.count() + 1);
    return enteredMapName(mapList, context.dialogs.inputText(kNewMapTitle, kNamePrompt, defaultName));
}

void AddNamedMap(EditorContext &context, const QString &name)
{
    TreeList &mapList = context.mapList;
    mapList.addSibling(0, name);
    const QString &folder = context.project.projectFolder;
    CopyFileReplacing(SystemPath(context.installFolder, names::kFloorTemplate), FloorTexturePath(folder, name));
    CopyFileReplacing(SystemPath(context.installFolder, names::kCeilingTemplate), CeilingTexturePath(folder, name));
    if (mapList.selected() == 1)
        SelectMap(context);
}

void NewMap(EditorContext &context)
{
    // Unlike the other commands, adding also works on an empty list.
    if (!context.project.isOpen())
        return;
    AddNamedMap(context, AskNewMapName(context, context.mapList));
}

void DeleteMap(EditorContext &context)
{
    if (!hasMaps(context))
        return;
    TreeList &mapList = context.mapList;
    const QString name = mapList.text(mapList.selected());
    if (!context.dialogs.askYesNo(kDeleteQuestion.arg(name)))
        return;
    // An entry that names no files of its own loses only its line.
    if (MapNameFault(name).isEmpty())
        deleteMapFiles(context.project.projectFolder, name);
    // The canvas of a deleted map is dropped with its unsaved changes, so nothing writes it back.
    if (name == context.project.currentMap)
        dropCanvasMap(context);
    // The map's undo stack goes whether or not the map was on the canvas.
    context.map.history().forget(name);
    mapList.remove(mapList.selected());
    // Whatever entry the list selects after the removal is loaded, as long as entries remain.
    if (!mapList.isEmpty())
        SelectMap(context);
}

void MoveMapUp(EditorContext &context)
{
    // Entry 1 is the top, so it cannot move up; MoveMapDown stops at count() in the same way.
    if (!hasMaps(context) || context.mapList.selected() == 1)
        return;
    swapWithSelected(context.mapList, context.mapList.selected() - 1);
}

void MoveMapDown(EditorContext &context)
{
    if (!hasMaps(context) || context.mapList.selected() == context.mapList.count())
        return;
    swapWithSelected(context.mapList, context.mapList.selected() + 1);
}

void RenameMap(EditorContext &context)
{
    if (!hasMaps(context))
        return;
    TreeList &mapList = context.mapList;
    const int selected = mapList.selected();
    const QString oldName = mapList.text(selected);
    const QString oldFault = MapNameFault(oldName);
    if (!oldFault.isEmpty()) {
        context.dialogs.showMessage(kBadEntryRename.arg(oldFault));
        return;
    }
    // An empty answer cancels before anything changes.
    const QString answer = context.dialogs.inputText(kRenameTitle, kNamePrompt, oldName);
    if (answer.isEmpty())
        return;
    // The new name is settled and checked before any file is renamed, so a refused name changes
    // nothing.
    const QString newName = enteredMapName(mapList, answer);
    const QString &folder = context.project.projectFolder;
    renameFile(context, MapFilePath(folder, oldName), MapFilePath(folder, newName), kCannotRenameMap);
    renameFile(context, FloorTexturePath(folder, oldName), FloorTexturePath(folder, newName), kCannotRenameFloor);
    renameFile(context, CeilingTexturePath(folder, oldName), CeilingTexturePath(folder, newName),
               kCannotRenameCeiling);
    // Backups and history follow the new name, so earlier versions and undo steps stay with the
    // map.
    RenameMapBackups(folder, oldName, newName);
    context.map.history().rename(oldName, newName);
    mapList.setText(selected, newName);
    // The canvas keeps showing the renamed map, so its later saves go to the new name.
    if (context.project.currentMap == oldName)
        context.project.currentMap = newName;
}

QString MapNameFault(const QString &name)
{
    // The rules are applied by formats on UTF-8, so the text is converted there and back.
    return TextOfUtf8(formats::MapNameFault(Utf8OfText(name)));
}

QString CleanMapName(const QString &name)
{
    QString result = name;
    result.remove(QLatin1Char('\t'));
    // Example: "Моя карта_1" becomes "Моякарта1".
    for (const QChar removed : {QLatin1Char(' '), QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char('_')})
        result.remove(removed);
    return result;
}

QString UniqueMapName(const TreeList &mapList, const QString &name)
{
    const auto taken = [&mapList](const QString &candidate) {
        // Items are numbered from 1, so the loop runs up to and including count().
        for (int item = 1; item <= mapList.count(); ++item) {
            if (mapList.text(item).compare(candidate, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    QString result = name;
    // Example: with "Карта" and "КАРТА1" listed, "карта" becomes "карта11", since the comparison
    // ignores case.
    while (taken(result))
        result += QLatin1Char('1');
    return result;
}

} // namespace vornik
