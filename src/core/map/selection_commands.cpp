/*
 * Carries out the selection-wide commands on the current map: select all, delete, nudge,
 * duplicate, copy, cut and paste. Nudge, duplicate, cut and paste open a named history step, so
 * their changes undo together. Paste opens its step with beginStep; the others open it with a
 * MapHistory::Step scope. The changes go through MapDocument's addEntries, removeEntries and
 * moveEntries. Duplicate and paste end by selecting what they appended. Delete and paste first
 * have the canvas controller release any held object.
 */
#include "core/map/selection_commands.h"

#include "core/catalogue/kind_tag.h"
#include "core/error/vornik_error.h"
#include "core/map/canvas_controller.h"
#include "core/map/entry_clipboard.h"
#include "core/map/map_document.h"
#include "core/map/map_operations.h"
#include "core/map/step_names.h"
#include "core/project/editor_context.h"
#include "core/treelist/tree_list.h"

#include <QHash>
#include <QMimeData>

#include <algorithm>
#include <climits>

namespace vornik {

namespace {

// %1 is the entry's tag.
const QString kNotInProject = QStringLiteral("Вставить нельзя: объекта %1 нет в проекте.");

// Appends the entries as one change; they become the selection.
void appendSelected(EditorContext &context, std::vector<PlacedObject> entries)
{
    MapDocument &map = context.map;
    // New entries land at the end, so their indexes count up from count() taken before the add:
    // with 5 entries and 3 added, they are 5, 6 and 7.
    const int first = map.count();
    map.addEntries(entries);
    std::vector<int> added(entries.size());
    for (std::size_t i = 0; i < added.size(); ++i)
        added[i] = first + int(i);
    map.selection().select(std::move(added));
}

} // namespace

void SelectAll(EditorContext &context)
{
    const MapDocument &map = context.map;
    std::vector<int> all;
    all.reserve(map.count());
    for (int index = 0; index < map.count(); ++index) {
        // Entries parked at kOffMapPosition are off the map and are left out of the selection.
        if (map.entry(index).position != kOffMapPosition)
            all.push_back(index);
    }
    context.map.selection().select(std::move(all));
}

void DeleteSelection(EditorContext &context)
{
    if (context.map.selection().isEmpty())
        return;
    // The canvas controller lets go of any held object before the entries' indexes change.
    context.canvas.releaseHeldObject();
    context.map.removeEntries(context.map.selection().indexes());
}

void NudgeSelection(EditorContext &context, QPoint offset)
{
    MapHistory::Step step(context.map.history(), steps::kNudging);
    context.map.moveEntries(context.map.selection().indexes(), offset);
}

void DuplicateSelection(EditorContext &context)
{
    const MapDocument &map = context.map;
    if (map.selection().isEmpty())
        return;
    // Copies are offset by one grid step on each axis: with a 32×16 grid, a copy of an entry at
    // (10,10) lands at (42,26).
    const QPoint offset(context.canvas.gridStepX(), context.canvas.gridStepY());
    std::vector<PlacedObject> copies;
    copies.reserve(map.selection().count());
    for (int index : map.selection().indexes()) {
        PlacedObject copy = map.entry(index);
        copy.position += offset;
        copies.push_back(std::move(copy));
    }
    // The step opens after the copies are built, so only the append falls inside it.
    MapHistory::Step step(context.map.history(), steps::kDuplicating);
    appendSelected(context, std::move(copies));
}

std::unique_ptr<QMimeData> CopySelection(EditorContext &context)
{
    if (context.map.selection().isEmpty())
        return nullptr;
    return EntriesToMime(context.map, context.map.selection().indexes());
}

std::unique_ptr<QMimeData> CutSelection(EditorContext &context)
{
    std::unique_ptr<QMimeData> copied = CopySelection(context);
    // The copy is taken before the step opens; an empty selection gives null, and the delete then
    // does nothing.
    MapHistory::Step step(context.map.history(), steps::kCutting);
    DeleteSelection(context);
    return copied;
}

bool PasteEntries(EditorContext &context, const QMimeData &mime, QPoint gridPoint)
{
    const std::vector<CopiedEntry> copied = EntriesFromMime(mime);
    if (copied.empty())
        return false;
    // corner becomes the smallest x and the smallest y of all copies, each taken separately.
    QPoint corner(INT_MAX, INT_MAX);
    for (const CopiedEntry &entry : copied) {
        // Every tag is checked before anything is added, so an object missing from the tree stops
        // the paste with the map unchanged.
        if (context.objectTree.findText(entry.tag) == 0)
            throw VornikError(kNotInProject.arg(entry.tag));
        corner = QPoint(std::min(corner.x(), entry.position.x()), std::min(corner.y(), entry.position.y()));
    }
    QHash<QString, std::shared_ptr<const QImage>> pictures;
    std::vector<PlacedObject> entries;
    entries.reserve(copied.size());
    for (const CopiedEntry &entry : copied) {
        // Each distinct tag gets one picture lookup, and its copies share the result.
        auto picture = pictures.find(entry.tag);
        if (picture == pictures.end())
            picture = pictures.insert(entry.tag, PlacedPicture(context, NameOfTag(entry.tag)));
        // The copies keep their layout, with the corner moved to gridPoint: copies at (100,50) and
        // (132,50) pasted at (0,0) land at (0,0) and (32,0).
        entries.push_back({entry.position - corner + gridPoint, entry.tag, *picture});
    }
    context.canvas.releaseHeldObject();
    // The paste step is begun only after every tag has passed the check.
    context.map.history().beginStep(steps::kPasting);
    appendSelected(context, std::move(entries));
    return true;
}

} // namespace vornik
