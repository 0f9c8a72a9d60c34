#pragma once

#include "core/map/map_document.h"

#include <QUndoCommand>

namespace vornik {

// "Очистить карту": every entry and the map file's unread lines go; undo brings them all back.
class ClearMapCommand : public QUndoCommand {
public:
    explicit ClearMapCommand(MapDocument &map);

    void undo() override;
    void redo() override;

private:
    MapDocument &m_map;
    MapDocument::Content m_content;
};

} // namespace vornik
