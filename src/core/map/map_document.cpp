/*
 * Holds the map's placed entries and unread lines, together with a spatial index keyed by
 * per-entry serials. Adds, removals, moves, clears and resizes go through undo commands while
 * history records. Serials strictly increase along the list, so a hit from the index maps back to
 * a list position by binary search, and a higher serial lies above a lower one. The commands call
 * back into insertEntries, eraseEntries and shiftEntries, which update the list, serials, index
 * and selection together before announcing. BulkChange holds back per-change signals and emits one
 * reset when the outermost one ends.
 */
#include "core/map/map_document.h"

#include "core/map/add_entries_command.h"
#include "core/map/clear_map_command.h"
#include "core/map/move_entries_command.h"
#include "core/map/remove_entries_command.h"
#include "core/map/resize_canvas_command.h"
#include "core/map/step_names.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace vornik {

namespace {

// The room left between the serials of neighbouring entries.
constexpr std::uint64_t kSerialSpacing = std::uint64_t(1) << 24;

} // namespace

MapDocument::MapDocument(QObject *parent)
    : QObject(parent)
{
}

void MapDocument::setCanvasSize(QSize size)
{
    if (size == m_canvasSize)
        return;
    m_canvasSize = size;
    emit canvasSizeChanged(size);
}

void MapDocument::resizeCanvas(QSize size)
{
    // An unchanged size records no undo step.
    if (size != m_canvasSize)
        edit(std::make_unique<ResizeCanvasCommand>(*this, size), steps::kResizing);
}

int MapDocument::add(QPoint position, const QString &tag, std::shared_ptr<const QImage> picture)
{
    // The new entry always goes at the end, at index count().
    std::vector<IndexedEntry> added{{count(), PlacedObject{position, tag, std::move(picture)}}};
    // Without recording, the entry is inserted directly and no command is created.
    if (m_history.isRecording())
        edit(std::make_unique<AddEntriesCommand>(*this, std::move(added)), steps::kPlacing);
    else
        insertEntries(added);
    // The last entry's index, which is the new entry once it has been appended.
    return count() - 1;
}

void MapDocument::addEntries(const std::vector<PlacedObject> &entries)
{
    if (entries.empty())
        return;
    std::vector<IndexedEntry> added;
    added.reserve(entries.size());
    // Indexes continue after the current last entry: with 5 entries, three pasted ones get 5, 6
    // and 7.
    for (const PlacedObject &entry : entries)
        added.push_back({count() + int(added.size()), entry});
    edit(std::make_unique<AddEntriesCommand>(*this, std::move(added)), steps::kPasting);
}

void MapDocument::remove(int index)
{
    removeEntries({index});
}

void MapDocument::removeEntries(std::vector<int> indexes)
{
    if (indexes.empty())
        return;
    edit(std::make_unique<RemoveEntriesCommand>(*this, std::move(indexes)), steps::kDeleting);
}

void MapDocument::move(int index, QPoint position)
{
    // Between entries near the two ends of int the way does not fit one offset: it is gone in
    // pieces that do, each ending between the two places, as one step.
    constexpr qint64 kLongestPiece = qint64(1) << 30;
    const QPoint from = m_entries.at(index).position;
    qint64 restX = qint64(position.x()) - from.x();
    qint64 restY = qint64(position.y()) - from.y();
    std::optional<MapHistory::Step> step;
    // A step is opened only when the move needs several pieces and no outer step is open, so all
    // pieces undo together. From x -2000000000 to 2000000000, the difference of 4000000000 goes as
    // three pieces of 1073741824 and one of 778774528.
    if ((std::abs(restX) > kLongestPiece || std::abs(restY) > kLongestPiece) && !m_history.stepOpen())
        step.emplace(m_history, steps::kMoving);
    while (restX != 0 || restY != 0) {
        // Each axis is clamped on its own, so the shorter axis finishes first and later pieces
        // move only along the other; a zero difference moves nothing.
        const QPoint piece(int(std::clamp(restX, -kLongestPiece, kLongestPiece)),
                           int(std::clamp(restY, -kLongestPiece, kLongestPiece)));
        moveEntries({index}, piece);
        restX -= piece.x();
        restY -= piece.y();
    }
}

void MapDocument::moveEntries(std::vector<int> indexes, QPoint offset)
{
    // An empty list or a zero offset records nothing.
    if (indexes.empty() || offset.isNull())
        return;
    edit(std::make_unique<MoveEntriesCommand>(*this, std::move(indexes), offset), steps::kMoving);
}

void MapDocument::setPicture(int index, std::shared_ptr<const QImage> picture)
{
    PlacedObject &entry = m_entries.at(index);
    const QRect oldArea = entry.area();
    // The area is taken before and after the picture changes, and the entry leaves the index under
    // the old area and returns under the new one.
    m_index.remove(m_serials[index], oldArea);
    entry.picture = std::move(picture);
    const QRect newArea = entry.area();
    m_index.insert(m_serials[index], newArea);
    announce(oldArea, newArea);
}

void MapDocument::renewIcon(const QString &tag, std::shared_ptr<const QImage> picture)
{
    // Remembered by tag, so entries inserted later, for example by undo, get the new picture
    // through withRenewedIcon.
    m_renewedIcons.insert(tag, picture);
    std::optional<BulkChange> bulk;
    for (int index = 0; index < count(); ++index) {
        if (m_entries[index].tag != tag)
            continue;
        // The bulk change opens only at the first matching entry, so a tag with no copies emits
        // nothing; otherwise one reset replaces the per-entry signals.
        if (!bulk)
            bulk.emplace(*this);
        setPicture(index, picture);
    }
}

void MapDocument::clear()
{
    const bool hadContent = !m_entries.empty() || !m_unreadLines.isEmpty();
    // Outside recording, the map is wiped even when it is already empty, which still emits reset.
    // While recording, an empty map records no step.
    if (!m_history.isRecording())
        wipe();
    else if (hadContent)
        edit(std::make_unique<ClearMapCommand>(*this), steps::kClearing);
}

MapDocument::Content MapDocument::wipe()
{
    Content content;
    const bool hadContent = !m_entries.empty() || !m_unreadLines.isEmpty();
    // Entries are moved out with their indexes so ClearMapCommand can put each back in place.
    content.unreadLines = std::exchange(m_unreadLines, {});
    content.entries.reserve(m_entries.size());
    for (std::size_t index = 0; index < m_entries.size(); ++index)
        content.entries.push_back({int(index), std::move(m_entries[index])});
    m_entries.clear();
    m_serials.clear();
    m_index.clear();
    m_icons.clear();
    m_renewedIcons.clear();
    m_selection.clear();
    // Inside a bulk change the reset is left to the end of the BulkChange.
    if (m_bulkDepth == 0)
        emit reset();
    if (hadContent)
        announceListChange();
    return content;
}

void MapDocument::edit(std::unique_ptr<QUndoCommand> change, const QString &stepName)
{
    if (m_history.isRecording())
        m_history.record(std::move(change), stepName);
    else
        change->redo();
}

PlacedObject MapDocument::withRenewedIcon(PlacedObject entry) const
{
    const auto renewed = m_renewedIcons.constFind(entry.tag);
    if (renewed != m_renewedIcons.constEnd())
        entry.picture = *renewed;
    return entry;
}

void MapDocument::insertEntries(const std::vector<IndexedEntry> &entries)
{
    if (entries.empty())
        return;
    const std::size_t oldCount = m_entries.size();
    std::vector<PlacedObject> merged;
    std::vector<std::uint64_t> serials;
    // Fast path: when the first new index is the old count, all new entries are appended in the
    // given order. Both paths expect indexes in ascending order that name positions in the final
    // list. Serial 0 is a placeholder that fitSerials or renumber replaces.
    if (entries.front().index == int(oldCount)) {
        for (const IndexedEntry &added : entries) {
            m_entries.push_back(withRenewedIcon(added.entry));
            m_serials.push_back(0);
        }
    } else {
        merged.reserve(oldCount + entries.size());
        serials.reserve(oldCount + entries.size());
        std::size_t old = 0;
        auto next = entries.begin();
        // The merge walks the final positions: old A B C with new entries at 1 and 3 gives A n1 B
        // n3 C.
        for (std::size_t position = 0; position < oldCount + entries.size(); ++position) {
            if (next != entries.end() && next->index == int(position)) {
                merged.push_back(withRenewedIcon(next->entry));
                serials.push_back(0);
                ++next;
            } else {
                merged.push_back(std::move(m_entries[old]));
                serials.push_back(m_serials[old]);
                ++old;
            }
        }
        m_entries = std::move(merged);
        m_serials = std::move(serials);
    }
    QRect changed;
    // When any gap is too small, every serial is renumbered and the whole index is rebuilt, so the
    // new entries are already in it.
    if (fitSerials(entries)) {
        for (const IndexedEntry &added : entries) {
            const QRect area = m_entries[added.index].area();
            m_index.insert(m_serials[added.index], area);
            changed |= area;
        }
    } else {
        renumber();
        for (const IndexedEntry &added : entries)
            changed |= m_entries[added.index].area();
    }
    std::vector<int> indexes;
    indexes.reserve(entries.size());
    for (const IndexedEntry &added : entries)
        indexes.push_back(added.index);
    // Selected indexes at or past the inserted positions shift up.
    m_selection.entriesInserted(indexes);
    announce(QRect(), changed);
    announceListChange();
}

std::vector<IndexedEntry> MapDocument::eraseEntries(const std::vector<int> &indexes)
{
    std::vector<IndexedEntry> removed;
    if (indexes.empty())
        return removed;
    removed.reserve(indexes.size());
    QRect changed;
    // Expects ascending indexes with no repeats; removing every entry clears the index at once
    // instead of item by item.
    const bool all = indexes.size() == m_entries.size();
    if (all)
        m_index.clear();
    auto taken = indexes.begin();
    // Entries before the first removed index stay put, and from there the kept ones slide down
    // over the gaps: removing 1 and 3 from A B C D E leaves A C E.
    std::size_t kept = std::size_t(indexes.front());
    for (std::size_t index = kept; index < m_entries.size(); ++index) {
        if (taken != indexes.end() && *taken == int(index)) {
            const QRect area = m_entries[index].area();
            changed |= area;
            if (!all)
                m_index.remove(m_serials[index], area);
            removed.push_back({int(index), std::move(m_entries[index])});
            ++taken;
            continue;
        }
        m_entries[kept] = std::move(m_entries[index]);
        m_serials[kept] = m_serials[index];
        ++kept;
    }
    m_entries.resize(kept);
    m_serials.resize(kept);
    m_selection.entriesErased(indexes);
    announce(changed, QRect());
    announceListChange();
    return removed;
}

void MapDocument::shiftEntries(const std::vector<int> &indexes, QPoint offset)
{
    QRect oldAreas;
    QRect newAreas;
    for (int index : indexes) {
        PlacedObject &entry = m_entries.at(index);
        const QRect oldArea = entry.area();
        m_index.remove(m_serials[index], oldArea);
        // Each entry leaves and re-enters the index under its own serial, so serials and list
        // order do not change.
        entry.position += offset;
        const QRect newArea = entry.area();
        m_index.insert(m_serials[index], newArea);
        oldAreas |= oldArea;
        newAreas |= newArea;
    }
    announce(oldAreas, newAreas);
    announceListChange();
}

// Gives the new entries serials inside the existing gaps. It returns false as soon as a run has no
// room, and renumber then overwrites whatever it has already set.
bool MapDocument::fitSerials(const std::vector<IndexedEntry> &entries)
{
    // Each run of new neighbours shares the room between the serials around it evenly.
    for (auto run = entries.begin(); run != entries.end();) {
        auto end = run + 1;
        while (end != entries.end() && end->index == (end - 1)->index + 1)
            ++end;
        const std::size_t first = std::size_t(run->index);
        const std::size_t length = std::size_t(end - run);
        const std::uint64_t before = first > 0 ? m_serials[first - 1] : 0;
        const std::size_t afterIndex = first + length;
        const std::uint64_t after = afterIndex < m_serials.size() ? m_serials[afterIndex]
                                                                  : before + kSerialSpacing * (length + 1);
        // Between 16777216 and 33554432, two new entries get a step of 16777216 / 3 = 5592405, so
        // 22369621 and 27962026. At the end of the list the room is made up as one spacing per
        // slot, so the step is exactly kSerialSpacing. A gap of 2 for two entries gives a step of
        // 0.
        const std::uint64_t step = (after - before) / (length + 1);
        if (step == 0)
            return false;
        for (std::size_t i = 0; i < length; ++i)
            m_serials[first + i] = before + step * (i + 1);
        run = end;
    }
    return true;
}

void MapDocument::renumber()
{
    m_index.clear();
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        // Serials are spaced 16777216 apart again by list position: 16777216, 33554432, and so on.
        m_serials[index] = kSerialSpacing * (index + 1);
        m_index.insert(m_serials[index], m_entries[index].area());
    }
}

void MapDocument::reserve(int count)
{
    m_entries.reserve(count);
    m_serials.reserve(count);
}

int MapDocument::topmostAt(QPoint point) const
{
    std::uint64_t best = 0;
    bool found = false;
    m_index.visit(QRect(point, point), [&](const SpatialIndex::Item &item) {
        // The highest serial, the latest entry in the list, wins among those whose area contains
        // the point; each visited item's area is checked again.
        if ((!found || item.serial > best) && item.area.contains(point)) {
            best = item.serial;
            found = true;
        }
    });
    return found ? indexOfSerial(best) : -1;
}

std::vector<int> MapDocument::entriesIn(const QRect &area) const
{
    std::vector<std::uint64_t> serials;
    m_index.visit(area, [&](const SpatialIndex::Item &item) {
        if (item.area.intersects(area))
            serials.push_back(item.serial);
    });
    // Sorting and deduplicating serials gives unique list indexes in ascending order, because
    // serials follow list order.
    std::sort(serials.begin(), serials.end());
    serials.erase(std::unique(serials.begin(), serials.end()), serials.end());
    std::vector<int> indexes;
    indexes.reserve(serials.size());
    for (std::uint64_t serial : serials)
        indexes.push_back(indexOfSerial(serial));
    return indexes;
}

int MapDocument::firstAt(QPoint position, int except) const
{
    // Finds the earliest entry, the lowest serial, whose area starts exactly at position, skipping
    // except; an out-of-range except skips nothing.
    const bool hasExcept = except >= 0 && except < count();
    const std::uint64_t excepted = hasExcept ? m_serials[except] : 0;
    std::uint64_t best = 0;
    bool found = false;
    m_index.visit(QRect(position, position), [&](const SpatialIndex::Item &item) {
        if (item.area.topLeft() != position || (hasExcept && item.serial == excepted))
            return;
        if (!found || item.serial < best) {
            best = item.serial;
            found = true;
        }
    });
    return found ? indexOfSerial(best) : -1;
}

int MapDocument::indexOfSerial(std::uint64_t serial) const
{
    // Binary search works because serials increase along the list. The serial must be present,
    // since an absent one yields the position of the next larger serial.
    const auto found = std::lower_bound(m_serials.begin(), m_serials.end(), serial);
    return static_cast<int>(found - m_serials.begin());
}

void MapDocument::announce(const QRect &oldArea, const QRect &newArea)
{
    if (m_bulkDepth == 0)
        emit entryChanged(oldArea, newArea);
}

void MapDocument::announceListChange()
{
    // Inside a bulk change the list change is only flagged, and it is emitted once when the
    // outermost BulkChange ends.
    if (m_bulkDepth == 0)
        emit listChanged();
    else
        m_listChangedInBulk = true;
}

MapDocument::BulkChange::BulkChange(MapDocument &document)
    : m_document(document)
{
    // The depth counts nested bulk changes; only the outermost destructor emits anything.
    ++m_document.m_bulkDepth;
}

MapDocument::BulkChange::~BulkChange()
{
    if (--m_document.m_bulkDepth != 0)
        return;
    // reset is emitted even when nothing changed and stands in for the entryChanged signals that
    // were held back; listChanged follows only if some change flagged it.
    emit m_document.reset();
    if (std::exchange(m_document.m_listChangedInBulk, false))
        emit m_document.listChanged();
}

} // namespace vornik
