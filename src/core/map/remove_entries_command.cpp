/*
 * Removes entries by index through eraseEntries and keeps what that returns, so undo can insert
 * the entries back at their indexes.
 */
#include "core/map/remove_entries_command.h"

#include "core/map/map_document.h"

namespace vornik {

RemoveEntriesCommand::RemoveEntriesCommand(MapDocument &map, std::vector<int> indexes)
    : m_map(map)
    , m_indexes(std::move(indexes))
{
}

void RemoveEntriesCommand::undo()
{
    m_map.insertEntries(m_removed);
    // Emptied after the entries go back in; the next redo fills it again from a fresh erase.
    m_removed.clear();
}

void RemoveEntriesCommand::redo()
{
    m_removed = m_map.eraseEntries(m_indexes);
}

} // namespace vornik
