#include "core/map/move_entries_command.h"

#include "core/map/map_document.h"

namespace vornik {

MoveEntriesCommand::MoveEntriesCommand(MapDocument &map, std::vector<int> indexes, QPoint offset)
    : m_map(map)
    , m_indexes(std::move(indexes))
    , m_offset(offset)
{
}

bool MoveEntriesCommand::mergeWith(const QUndoCommand *other)
{
    const auto *move = static_cast<const MoveEntriesCommand *>(other);
    if (move->m_indexes != m_indexes)
        return false;
    m_offset += move->m_offset;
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
