#pragma once

#include "core/map/placed_object.h"

#include <QUndoCommand>

#include <vector>

namespace vornik {

class MapDocument;

// Entries taken out of the list, kept with their indexes so that undo puts them back in place.
class RemoveEntriesCommand : public QUndoCommand {
public:
    // indexes ascending
    RemoveEntriesCommand(MapDocument &map, std::vector<int> indexes);

    void undo() override;
    void redo() override;

private:
    MapDocument &m_map;
    std::vector<int> m_indexes;
    std::vector<IndexedEntry> m_removed;
};

} // namespace vornik
