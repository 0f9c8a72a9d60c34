/*
 * Reads the canvas size when constructed and stores it with the requested size; undo sets the
 * first and redo sets the second.
 */
#include "core/map/resize_canvas_command.h"

#include "core/map/map_document.h"

namespace vornik {

// The earlier size is read here, so the command has to be made before the size changes.
ResizeCanvasCommand::ResizeCanvasCommand(MapDocument &map, QSize size)
    : m_map(map), m_before(map.canvasSize()), m_after(size)
{
}

void ResizeCanvasCommand::undo()
{
    m_map.setCanvasSize(m_before);
}

void ResizeCanvasCommand::redo()
{
    m_map.setCanvasSize(m_after);
}

} // namespace vornik
