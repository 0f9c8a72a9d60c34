/*
 * Counts the copies of one object, by its tag, on the listed maps and on the current map, and
 * offers to remove them once the object has left the tree. The current map is counted and cleared
 * through the canvas's document, so unsaved changes count and an undo brings the copies back.
 * Every other map is counted from a snapshot of its file and cleared by rewriting that file after
 * KeepMapBackup. OfferToRemoveCopies counts first, asks one question, and touches nothing unless
 * the answer is yes.
 */
#include "core/catalogue/copies_on_maps.h"

#include "core/checks/check_input.h"
#include "core/interaction/dialogs.h"
#include "core/map/map_backups.h"
#include "core/map/map_copies.h"
#include "core/map/map_document.h"
#include "core/map/map_file.h"
#include "core/map/canvas_controller.h"
#include "core/project/editor_context.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"
#include "core/treelist/tree_list.h"

#include <QDateTime>

#include <string_view>

namespace vornik {

namespace {

// Each map becomes «name» — count, and the maps are joined by commas: copies on two maps read as
// «A» — 3, «B» — 1.
QString question(const QString &tag, const std::vector<MapCopyCount> &counts)
{
    QStringList maps;
    for (const MapCopyCount &count : counts)
        maps << QStringLiteral("«%1» — %2").arg(count.map).arg(count.count);
    return QStringLiteral("На картах остаются копии объекта %1, которого больше нет: %2.\nУбрать их с карт?")
        .arg(tag, maps.join(QStringLiteral(", ")));
}

bool isCurrentMap(const EditorContext &context, const QString &name)
{
    const std::optional<QString> &current = context.project.currentMap;
    // Letter case is ignored, so a list entry that differs from the current map's name only in
    // case is still treated as the canvas's map.
    return current && current->compare(name, Qt::CaseInsensitive) == 0;
}

int copiesOnCanvas(const EditorContext &context, const QString &tag)
{
    // Counts the open document's entries, so copies placed or removed since the last save count as
    // they stand.
    return int(CopiesOf(context.map, tag).size());
}

// One change, so one step of the map's history: an undo brings every copy back.
void removeFromCanvas(EditorContext &context, const QString &tag)
{
    context.canvas.releaseHeldObject();
    context.map.removeEntries(CopiesOf(context.map, tag));
}

// The map file without the object's copies; every other line stays as it was. Nothing when the
// file cannot be read as a map.
std::optional<QByteArray> withoutCopies(const QByteArray &bytes, const QByteArray &tag)
{
    formats::MapFileLines lines(BytesView(bytes));
    const formats::MapHeader header = formats::ReadMapHeader(lines);
    const std::optional<qint64> objectLines = header.objectLines();
    if (!objectLines)
        return std::nullopt;
    QByteArrayList kept;
    for (const std::string_view line : {header.width.text, header.height.text, header.count.text})
        kept << ByteArrayOf(line);
    int objects = 0;
    // Reading stops after the header's number of object lines or at the end of the file, so lines
    // past that number are not written back.
    for (qint64 read = 0; read < *objectLines && !lines.atEnd(); ++read) {
        // Only the copies the question counted go: a line that cannot be read stays as it was.
        const formats::MapObjectLine line = formats::ParseObjectLine(lines.next());
        if (line.isRead() && line.fields.tag == BytesView(tag))
            continue;
        kept << ByteArrayOf(line.text);
        ++objects;
    }
    // The count line gets the number of kept object lines minus one: with 5 lines kept it is
    // written as 4.
    kept[formats::kMapHeaderLines - 1] = QByteArray::number(objects - 1);
    return kept.join("\r\n") + "\r\n";
}

void removeFromFile(EditorContext &context, const QString &mapName, const QString &tag)
{
    const QString &folder = context.project.projectFolder;
    const QString path = MapFilePath(folder, mapName);
    // The tag is encoded to CP1251 so it compares byte for byte with the tag fields read from the
    // file.
    const std::optional<QByteArray> replaced = withoutCopies(ReadFileBytes(path), EncodeCp1251(tag));
    // A file that cannot be read as a map gets neither a backup nor a write.
    if (!replaced)
        return;
    KeepMapBackup(folder, mapName, QDateTime::currentDateTime(), *replaced);
    WriteFileBytes(path, *replaced);
}

} // namespace

std::vector<MapCopyCount> CountCopiesOnMaps(const EditorContext &context, const QString &tag)
{
    std::vector<MapCopyCount> counts;
    bool currentCounted = false;
    for (const QString &name : context.mapList.lines()) {
        MapCopyCount count{name, 0, isCurrentMap(context, name)};
        if (count.isCurrent) {
            currentCounted = true;
            count.count = copiesOnCanvas(context, tag);
        } else {
            // Each call reads the map file anew; a map that is missing or unreadable yields no
            // copies, so it counts 0 and is left out.
            const std::vector<MapCopy> copies = ReadMapSnapshot(context.project.projectFolder, name).copies;
            count.count = int(std::count_if(copies.begin(), copies.end(), [&](const MapCopy &copy) { return copy.tag == tag; }));
        }
        if (count.count > 0)
            counts.push_back(count);
    }
    if (!currentCounted && context.project.currentMap) {
        const MapCopyCount count{*context.project.currentMap, copiesOnCanvas(context, tag), true};
        if (count.count > 0)
            counts.push_back(count);
    }
    return counts;
}

void OfferToRemoveCopies(EditorContext &context, const QString &tag)
{
    if (!context.project.isOpen())
        return;
    const std::vector<MapCopyCount> counts = CountCopiesOnMaps(context, tag);
    if (counts.empty() || !context.dialogs.askYesNo(question(tag, counts)))
        return;
    for (const MapCopyCount &count : counts) {
        if (count.isCurrent)
            removeFromCanvas(context, tag);
        else
            removeFromFile(context, count.map, tag);
    }
}

} // namespace vornik
