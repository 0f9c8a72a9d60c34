/*
 * Routes canvas mouse events to the active tool unless a paste is being carried. While carrying,
 * each move shifts the selection by the grid distance since the last move. A press drops the paste
 * and ends the open history step, and m_dropping swallows that press's release.
 */
#include "core/map/canvas_tools.h"

#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/project/editor_context.h"

namespace vornik {

void CanvasTools::setActive(Kind kind)
{
    // The old tool gives up its drag before the switch, so no half-drawn shape stays with a tool
    // that no longer gets events.
    tool().cancel();
    m_active = kind;
}

CanvasTool &CanvasTools::tool()
{
    switch (m_active) {
    case Kind::Selection: return m_selection;
    case Kind::RectangleFill: return m_rectangleFill;
    case Kind::RectangleOutline: return m_rectangleOutline;
    case Kind::Line: return m_line;
    case Kind::Pencil: break;
    }
    // Pencil, and any value outside the listed cases, falls through to the pencil.
    return m_pencil;
}

void CanvasTools::press(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer)
{
    if (m_carrying) {
        drop(context);
        m_dropping = true;
        return;
    }
    tool().press(context, entry, button, pointer);
}

void CanvasTools::release(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer)
{
    // Clearing the flag here means only the one release after a drop is skipped.
    if (std::exchange(m_dropping, false))
        return;
    tool().release(context, entry, button, pointer);
}

void CanvasTools::move(EditorContext &context, int entry, const CanvasPointer &pointer)
{
    if (!m_carrying) {
        tool().move(context, entry, pointer);
        return;
    }
    const QPoint gridPoint = context.canvas.gridPoint(pointer.position);
    // Moves by the difference since the last grid point: carried at (32,32) with the pointer's
    // grid point at (96,64), each selected entry shifts by (64,32).
    context.map.moveEntries(context.map.selection().indexes(), gridPoint - m_carriedAt);
    m_carriedAt = gridPoint;
}

void CanvasTools::carry(QPoint gridPoint)
{
    m_carrying = true;
    m_carriedAt = gridPoint;
}

void CanvasTools::cancel(EditorContext &context)
{
    if (m_carrying)
        drop(context);
    tool().cancel();
    context.map.selection().clear();
    context.canvas.setArmed(false);
}

void CanvasTools::drop(EditorContext &context)
{
    m_carrying = false;
    // Closes the step that the paste was made in.
    context.map.history().endStep();
}

} // namespace vornik
