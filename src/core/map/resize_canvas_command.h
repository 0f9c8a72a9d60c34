#pragma once

#include <QSize>
#include <QUndoCommand>

namespace vornik {

class MapDocument;

// The canvas size set in "Свойства карты": undo brings the size before back. As a step of the map's
// history it marks the map as changed, so closing asks to save it like any other change.
class ResizeCanvasCommand : public QUndoCommand {
public:
    ResizeCanvasCommand(MapDocument &map, QSize size);

    void undo() override;
    void redo() override;

private:
    MapDocument &m_map;
    QSize m_before;
    QSize m_after;
};

} // namespace vornik
