/*
 * An undo change that shifts a fixed set of entries by one offset through
 * MapDocument::shiftEntries, and by the negated offset on undo. Later moves of the same indexes
 * merge into it by adding their offsets.
 */
#include "core/map/move_entries_command.h"

#include "core/map/map_document.h"

#include <cstdlib>
#include <limits>

namespace vornik {

MoveEntriesCommand::MoveEntriesCommand(MapDocument &map, std::vector<int> indexes, QPoint offset)
    : m_map(map)
    , m_indexes(std::move(indexes))
    , m_offset(offset)
{
}

bool MoveEntriesCommand::mergeWith(const QUndoCommand *other)
{
    // The cast holds because MapStep::mergeWith only calls this for a change whose id matches.
    const auto *move = static_cast<const MoveEntriesCommand *>(other);
    // Merging needs the same entries in the same order.
    if (move->m_indexes != m_indexes)
        return false;
    // Offsets that would not add up within int (and back) stay two changes.
    const qint64 x = qint64(m_offset.x()) + move->m_offset.x();
    const qint64 y = qint64(m_offset.y()) + move->m_offset.y();
    constexpr qint64 kLargest = std::numeric_limits<int>::max();
    // Example: x offsets of 2147483000 and 1000 sum past the largest int, so they stay two
    // changes. The bound also rules out the smallest int, whose negation in undo would not fit.
    if (std::abs(x) > kLargest || std::abs(y) > kLargest)
        return false;
    m_offset = QPoint(int(x), int(y));
    return true;
}

void MoveEntriesCommand::undo()
{
    m_map.shiftEntries(m_indexes, -m_offset);
}

void MoveEntriesCommand::redo()
{
    m_map.shiftEntries(m_indexes, m_offset);
}

} // namespace vornik
