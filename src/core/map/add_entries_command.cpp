/*
 * Undoable insertion of indexed entries: redo inserts the kept entries, and undo erases them by
 * their indexes.
 */
#include "core/map/add_entries_command.h"

#include "core/map/map_document.h"

namespace vornik {

AddEntriesCommand::AddEntriesCommand(MapDocument &map, std::vector<IndexedEntry> entries)
    : m_map(map)
    , m_entries(std::move(entries))
{
    // The indexes are gathered once here, so each undo reuses the same list.
    m_indexes.reserve(m_entries.size());
    for (const IndexedEntry &added : m_entries)
        m_indexes.push_back(added.index);
}

void AddEntriesCommand::undo()
{
    m_map.eraseEntries(m_indexes);
}

void AddEntriesCommand::redo()
{
    m_map.insertEntries(m_entries);
}

} // namespace vornik
