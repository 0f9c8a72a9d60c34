#pragma once

#include "core/map/placed_object.h"

#include <QUndoCommand>

#include <vector>

namespace vornik {

class MapDocument;

// New entries appended to the list (a placement, a paste, a duplicate), kept with their indexes.
class AddEntriesCommand : public QUndoCommand {
public:
    AddEntriesCommand(MapDocument &map, std::vector<IndexedEntry> entries);

    void undo() override;
    void redo() override;

private:
    MapDocument &m_map;
    std::vector<IndexedEntry> m_entries;
    std::vector<int> m_indexes;
};

} // namespace vornik
