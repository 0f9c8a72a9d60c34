/*
 * Undo command that empties the map on redo, keeping what wipe returned, and puts those entries
 * and unread lines back on undo.
 */
#include "core/map/clear_map_command.h"

#include "core/map/map_document.h"

namespace vornik {

ClearMapCommand::ClearMapCommand(MapDocument &map)
    : m_map(map)
{
}

void ClearMapCommand::undo()
{
    m_map.insertEntries(m_content.entries);
    m_map.setUnreadLines(std::move(m_content.unreadLines));
    m_content = {};
}

void ClearMapCommand::redo()
{
    m_content = m_map.wipe();
}

} // namespace vornik
