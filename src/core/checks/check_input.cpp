/*
 * Gathers what the checks read: the object lines of the tree, the map files in the maps folder,
 * and a snapshot of each map needed. ReadMapSnapshot parses a map file into copies and unread
 * lines, or gives a state naming why it could not. currentMapSnapshot builds the same shape from
 * the canvas's document, unsaved changes included. GatherCheckInput picks which maps to snapshot
 * and which of them to mark as checked.
 */
#include "core/checks/check_input.h"

#include "core/checks/check_texts.h"
#include "core/map/map_document.h"
#include "core/map/map_file.h"
#include "core/map/map_list.h"
#include "core/project/editor_context.h"
#include "core/project/names.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"
#include "core/treelist/tree_list.h"

#include <QDir>
#include <QFileInfo>

#include <string_view>

namespace vornik {

namespace {

QString decoded(std::string_view bytes)
{
    return DecodeCp1251(ByteArrayOf(bytes));
}

QSet<QString> objectTagsOf(const TreeList &objectTree)
{
    // Categories stand at the top level; every line below one is an object.
    QSet<QString> tags;
    for (int item = 1; item <= objectTree.count(); ++item)
        if (objectTree.depth(item) > 0)
            tags.insert(objectTree.text(item));
    return tags;
}

QStringList mapNamesOnDisk(const QString &projectFolder)
{
    QStringList names;
    const QStringList files = QDir(MapsFolderPath(projectFolder)).entryList({QLatin1Char('*') + names::kMapFileSuffix}, QDir::Files);
    for (const QString &file : files)
        names << file.chopped(names::kMapFileSuffix.size());
    return names;
}

MapSnapshot currentMapSnapshot(const EditorContext &context, const QString &name)
{
    MapSnapshot map;
    map.name = name;
    map.canvasSize = context.map.canvasSize();
    map.copies.reserve(context.map.entries().size());
    for (const PlacedObject &entry : context.map.entries())
        map.copies.push_back({entry.tag, entry.position});
    // Lines the document could not read are kept as bytes and decoded from CP1251, like lines read
    // from a file.
    for (const QByteArray &line : context.map.unreadLines())
        map.unreadLines << DecodeCp1251(line);
    return map;
}

} // namespace

bool CheckInput::isChecked(int mapIndex) const
{
    return std::find(checked.begin(), checked.end(), mapIndex) != checked.end();
}

MapSnapshot ReadMapSnapshot(const QString &projectFolder, const QString &mapName)
{
    MapSnapshot map;
    map.name = mapName;
    // The default size stays whenever the map fails before its header is read.
    map.canvasSize = MapDocument::kDefaultCanvasSize;
    // The name is checked before any path is built, so a bad name never reaches the file system.
    if (const QString fault = MapNameFault(mapName); !fault.isEmpty()) {
        map.state = MapSnapshot::State::BadName;
        map.fault = fault;
        return map;
    }
    const QString path = MapFilePath(projectFolder, mapName);
    if (!QFileInfo::exists(path)) {
        map.state = MapSnapshot::State::Missing;
        map.fault = path;
        return map;
    }
    const std::optional<QByteArray> bytes = TryReadFileBytes(path);
    if (!bytes) {
        map.state = MapSnapshot::State::Unreadable;
        map.fault = path;
        return map;
    }
    formats::MapFileLines lines(BytesView(*bytes));
    const formats::MapHeader header = formats::ReadMapHeader(lines);
    // Each dimension falls back to the default on its own, so a header with a width but no height
    // keeps the default height.
    map.canvasSize = QSize(header.width.value.value_or(map.canvasSize.width()),
                           header.height.value.value_or(map.canvasSize.height()));
    const std::optional<qint64> objectLines = header.objectLines();
    if (!objectLines) {
        map.state = MapSnapshot::State::Unreadable;
        map.fault = check_texts::badObjectCount(path);
        return map;
    }
    // The reservation is capped by what the rest of the file can hold, so a huge count in the
    // header does not reserve that many entries.
    map.copies.reserve(std::min<std::size_t>(std::size_t(*objectLines), lines.remainingBound()));
    for (qint64 read = 0; read < *objectLines; ++read) {
        // The lines the file lacks are one unread line, the first of them, as the editor's load
        // names it.
        if (lines.atEnd()) {
            // A header that promises 4 object lines in a file that has only 2 gives the 2 copies
            // and one empty unread line.
            map.unreadLines << QString();
            break;
        }
        const formats::MapObjectLine line = formats::ParseObjectLine(lines.next());
        if (line.isRead())
            map.copies.push_back({decoded(line.fields.tag), QPoint(*line.x, *line.y)});
        else
            map.unreadLines << decoded(line.text);
    }
    return map;
}

CheckInput GatherCheckInput(const EditorContext &context, const CheckScope &scope)
{
    CheckInput input;
    input.scope = scope;
    const OpenProject &project = context.project;
    // Such an input has no maps and no checked indexes.
    if (!project.isOpen() || (!scope.wholeGame && !project.currentMap))
        return input;
    input.projectFolder = project.projectFolder;
    input.objectTags = objectTagsOf(context.objectTree);
    if (scope.wholeGame)
        input.mapNamesOnDisk = mapNamesOnDisk(project.projectFolder);

    const QStringList listed = context.mapList.lines();
    input.listedMaps = int(listed.size());
    const QString current = project.currentMap.value_or(QString());
    // This is -1 when there is no current map or the list does not hold it.
    const int currentIndex = project.currentMap ? context.mapList.lineIndexOf(current) : -1;
    // A map check needs the maps before the current one only, for the cards they give.
    const qsizetype read = scope.wholeGame ? listed.size() : std::max(currentIndex, 0);
    // For a map check with the current map at index 2, the loop reads indexes 0 and 1 because they
    // are below read, then 2 because it equals currentIndex, and stops at 3.
    for (qsizetype index = 0; index < read || index == currentIndex; ++index) {
        const bool isCurrent = index == currentIndex;
        input.maps.push_back(isCurrent ? currentMapSnapshot(context, current)
                                       : ReadMapSnapshot(project.projectFolder, listed[index]));
        // Levels count from 1 in list order; a map appended below keeps level 0.
        input.maps.back().level = int(index) + 1;
        if (scope.wholeGame || isCurrent)
            input.checked.push_back(int(index));
    }
    // The current map is checked even when the list no longer holds it.
    if (!scope.wholeGame && currentIndex < 0) {
        input.maps.push_back(currentMapSnapshot(context, current));
        input.checked.push_back(int(input.maps.size()) - 1);
    }
    return input;
}

} // namespace vornik
