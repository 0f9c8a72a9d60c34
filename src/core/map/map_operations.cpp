#include "core/map/map_operations.h"

#include "core/catalogue/current_object.h"
#include "core/catalogue/kind_tag.h"
#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/interaction/dialogs.h"
#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/map/map_backups.h"
#include "core/map/map_file.h"
#include "core/map/map_history.h"
#include "core/map/map_recovery.h"
#include "core/map/placed_icon_path.h"
#include "core/interaction/progress_hiding.h"
#include "core/project/editor_context.h"
#include "core/project/open_project.h"
#include "core/project/paths.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"

#include <QDateTime>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUndoStack>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vornik {

namespace {

const QString kClearingText = QStringLiteral("Очистка карты...");
const QString kLoadingText = QStringLiteral("Загрузка карты...");
const QString kSavingText = QStringLiteral("Сохранение карты...");

std::shared_ptr<const QImage> pictureOf(EditorContext &context, const QString &objectName, const QString &path)
{
    return StaysInObjectsFolder(objectName) ? context.map.icons().icon(path) : nullptr;
}

// The common end of every placement: the entry is appended, with or without a picture, and the
// canvas treats it as newly placed.
int appendPlaced(EditorContext &context, QPoint position, const QString &tag, std::shared_ptr<const QImage> picture)
{
    const int index = context.map.add(position, tag, std::move(picture));
    context.canvas.markNewlyPlaced();
    return index;
}

// The current object's icon for new copies; a missing file is reported, and the copies come
// without a picture.
std::shared_ptr<const QImage> currentObjectPicture(EditorContext &context)
{
    const OpenProject &project = context.project;
    const QString iconPath = PlacedIconPath(project.projectFolder, project.currentObjectName);
    auto picture = pictureOf(context, project.currentObjectName, iconPath);
    if (!picture)
        context.dialogs.showMessage(messages::cannotFindFile(iconPath));
    return picture;
}

[[noreturn]] void refuseNumber(std::string_view field)
{
    throw VornikError(messages::notValidInteger(DecodeCp1251(ByteArrayOf(field))));
}

int fieldValue(std::string_view field, std::optional<int> value)
{
    if (!value)
        refuseNumber(field);
    return *value;
}

// The place of an object line; a line the map file rules do not read throws its reason.
QPoint placeOf(const formats::MapObjectLine &line)
{
    const int x = fieldValue(line.fields.x, line.x);
    const int y = fieldValue(line.fields.y, line.y);
    if (!line.isRead())
        throw VornikError(messages::mapLineWithoutTag());
    return QPoint(x, y);
}

// What a map file's tag stands for, worked out once per distinct tag of the file.
struct TagCopies {
    QString tag;
    QString objectName;
    QString iconPath;
    std::shared_ptr<const QImage> picture;
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Also gathers the icon files that are missing, each once, for one message after the load.
class TagTable {
public:
    explicit TagTable(EditorContext &context, QStringList &missingIcons)
        : m_context(context), m_missingIcons(missingIcons)
    {
    }

    const TagCopies &of(std::string_view tagBytes)
    {
        auto found = m_tags.find(tagBytes);
        if (found == m_tags.end())
            found = m_tags.emplace(std::string(tagBytes), resolve(tagBytes)).first;
        return found->second;
    }

private:
    TagCopies resolve(std::string_view tagBytes)
    {
        TagCopies copies;
        copies.tag = DecodeCp1251(ByteArrayOf(tagBytes));
        copies.objectName = NameOfTag(copies.tag);
        copies.iconPath = PlacedIconPath(m_context.project.projectFolder, copies.objectName);
        copies.picture = pictureOf(m_context, copies.objectName, copies.iconPath);
        if (!copies.picture && !m_missingIcons.contains(copies.iconPath))
            m_missingIcons << copies.iconPath;
        return copies;
    }

    EditorContext &m_context;
    QStringList &m_missingIcons;
    std::unordered_map<std::string, TagCopies, TextHash, std::equal_to<>> m_tags;
};

// The object lines a load did not take in: from the line it stopped at (when the file holds it)
// to the last object line the file announces, or to the file's end when it stopped before the
// count was read.
QByteArrayList linesNotTakenIn(formats::MapFileLines &lines, std::string_view stoppedAt, std::optional<qint64> objectLines)
{
    QByteArrayList kept;
    if (lines.lineNumber() > formats::kMapHeaderLines && lines.lastWasInFile())
        kept << ByteArrayOf(stoppedAt);
    while (!lines.atEnd() && (!objectLines || lines.lineNumber() < formats::kMapHeaderLines + *objectLines))
        kept << ByteArrayOf(lines.next());
    return kept;
}

// Loads the file onto the canvas. A line that cannot be read stops the load: the lines not taken
// in stay with the map, and the message naming the line is returned.
std::optional<QString> readMapFile(EditorContext &context, const QString &mapName, const QByteArray &bytes,
                                   QStringList &missingIcons)
{
    formats::MapFileLines lines(BytesView(bytes));
    const formats::MapHeader header = formats::ReadMapHeader(lines);
    MapDocument &map = context.map;
    // The line being read and its number, for the message when it cannot be.
    std::string_view line;
    qint64 lineNumber = 0;
    std::optional<qint64> objectLines;
    try {
        const formats::MapNumberLine *sizes[] = {&header.width, &header.height};
        for (const formats::MapNumberLine *size : sizes) {
            line = size->text;
            ++lineNumber;
            if (size->isEmpty())
                continue;
            const int value = fieldValue(size->text, size->value);
            map.setCanvasSize(size == &header.width ? QSize(value, map.canvasSize().height())
                                                    : QSize(map.canvasSize().width(), value));
        }
        line = header.count.text;
        ++lineNumber;
        objectLines = header.objectLines();
        if (!objectLines)
            refuseNumber(header.count.text);
        context.progress.setText(kLoadingText);

        MapDocument::BulkChange bulk(map);
        map.reserve(map.count() + int(std::clamp<qint64>(*objectLines, 0, qint64(lines.remainingBound()))));
        TagTable tags(context, missingIcons);
        for (qint64 read = 0; read < *objectLines; ++read) {
            line = lines.next();
            lineNumber = lines.lineNumber();
            const formats::MapObjectLine object = formats::ParseObjectLine(line);
            // Compared as numbers, as the engine does: "-032" is off the map too, and an entry
            // taken in there would be written as "-32" and lost on the next load.
            const QPoint position = placeOf(object);
            if (position == kOffMapPosition)
                continue;
            const TagCopies &copies = tags.of(object.fields.tag);
            context.project.currentObjectName = copies.objectName;
            appendPlaced(context, position, copies.tag, copies.picture);
        }
    } catch (const VornikError &error) {
        map.setUnreadLines(linesNotTakenIn(lines, line, objectLines));
        return messages::mapLineUnread(mapName, lineNumber, DecodeCp1251(ByteArrayOf(line)),
                                       error.message());
    }
    return std::nullopt;
}

// The bytes of the map's file; when it cannot be read, the reason stays with the project, so that
// the empty canvas is not saved over the file.
std::optional<QByteArray> mapFileBytes(OpenProject &project, const QString &path)
{
    try {
        return ReadFileBytes(path);
    } catch (const VornikError &error) {
        project.mapUnreadReason = error.message();
        return std::nullopt;
    }
}

} // namespace

int AddPlacedObject(EditorContext &context, int x, int y, const QString &tag)
{
    const OpenProject &project = context.project;
    auto picture = currentObjectPicture(context);
    const QString entryTag = tag.isEmpty() ? MakeTag(project.currentObjectKind, project.currentObjectName) : tag;
    return appendPlaced(context, QPoint(x, y), entryTag, std::move(picture));
}

void AddPlacedObjects(EditorContext &context, const std::vector<QPoint> &positions)
{
    if (positions.empty())
        return;
    const OpenProject &project = context.project;
    const auto picture = currentObjectPicture(context);
    const QString tag = MakeTag(project.currentObjectKind, project.currentObjectName);
    std::vector<PlacedObject> entries;
    entries.reserve(positions.size());
    for (QPoint position : positions)
        entries.push_back({position, tag, picture});
    context.map.addEntries(entries);
    context.canvas.markNewlyPlaced();
}

std::shared_ptr<const QImage> PlacedPicture(EditorContext &context, const QString &objectName)
{
    return pictureOf(context, objectName, PlacedIconPath(context.project.projectFolder, objectName));
}

void DeletePlacedObject(EditorContext &context, int index)
{
    if (index < 0 || index >= context.map.count())
        return;
    context.canvas.releaseHeldObject();
    context.map.remove(index);
}

void ClearMap(EditorContext &context, bool keepProgressShown)
{
    ShowProgress(context.progress, kClearingText);
    context.canvas.releaseHeldObject();
    context.map.clear();
    TakeCurrentObjectFromSelection(context.objectTree, context.project);
    if (!keepProgressShown)
        context.progress.hide();
}

void LoadMap(EditorContext &context, const QString &mapName)
{
    LoadMapFrom(context, mapName, MapFilePath(context.project.projectFolder, mapName));
}

void LoadMapFrom(EditorContext &context, const QString &mapName, const QString &path)
{
    MapHistory &history = context.map.history();
    history.open(mapName);
    MapHistory::Unrecorded unrecorded(history);
    ClearMap(context, true);
    ProgressHiding hiding(context.progress);
    // The canvas holds what the file holds, even after a line that could not be read (its lines
    // are kept), so the freshly loaded map counts as unchanged: its history's clean state.
    const auto unchanged = qScopeGuard([&context, &history] {
        history.stack().setClean();
        context.project.mapModified = false;
    });
    context.project.mapUnreadReason.reset();
    QStringList missingIcons;
    std::optional<QString> failure;
    if (QFileInfo::exists(path)) {
        if (const std::optional<QByteArray> bytes = mapFileBytes(context.project, path))
            failure = readMapFile(context, mapName, *bytes, missingIcons);
        else
            failure = messages::mapFileUnread(mapName, *context.project.mapUnreadReason);
    }
    TakeCurrentObjectFromSelection(context.objectTree, context.project);
    if (!missingIcons.isEmpty())
        context.dialogs.showMessage(messages::cannotFindFiles(missingIcons));
    if (failure)
        throw VornikError(*failure);
}

void SaveMap(EditorContext &context, const QString &mapName)
{
    const OpenProject &project = context.project;
    if (project.mapUnreadReason && project.currentMap == mapName) {
        context.dialogs.showMessage(messages::mapNotSavedOverUnread(mapName, *project.mapUnreadReason));
        return;
    }
    ShowProgress(context.progress, kSavingText);
    ProgressHiding hiding(context.progress);
    const MapDocument &map = context.map;
    const QString &folder = context.project.projectFolder;
    const QByteArray bytes = FormatMapFile(map.canvasSize(), map.entries(), map.unreadLines());
    // A backup that cannot be made does not hold the save up: the map is written, then the user
    // learns that its previous version was not kept.
    std::optional<QString> backupFailure;
    try {
        KeepMapBackup(folder, mapName, QDateTime::currentDateTime(), bytes);
    } catch (const VornikError &error) {
        backupFailure = error.message();
    }
    WriteFileBytes(MapFilePath(folder, mapName), bytes);
    if (context.map.history().mapName() == mapName)
        context.map.history().stack().setClean();
    RemoveMapRecovery(folder, mapName);
    TakeCurrentObjectFromSelection(context.objectTree, context.project);
    if (backupFailure)
        context.dialogs.showMessage(messages::mapBackupFailed(mapName, *backupFailure));
}

void OfferToSaveMap(EditorContext &context)
{
    OpenProject &project = context.project;
    // Without a current map there is no file the changes could go to.
    if (project.mapModified && project.currentMap
        && context.dialogs.askYesNo(QStringLiteral("Сохранить изменения карты?")))
        SaveMap(context, *project.currentMap);
    project.mapModified = false;
    if (project.currentMap)
        RemoveMapRecovery(project.projectFolder, *project.currentMap);
}

} // namespace vornik
