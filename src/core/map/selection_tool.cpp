/*
 * Turns mouse events on the canvas into selection changes, rubber bands and grid moves of the
 * selected copies. A press on empty canvas (entry below zero) starts the band; move extends it and
 * release finishes it against the map. A left press on a copy opens a history step. Each move adds
 * the grid distance travelled since the last move, and release closes the step, so a whole drag
 * undoes at once.
 */
#include "core/map/selection_tool.h"

#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/map/step_names.h"
#include "core/project/editor_context.h"

namespace vornik {

void SelectionTool::press(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer)
{
    MapSelection &selection = context.map.selection();
    if (entry < 0) {
        if (button == Qt::LeftButton)
            m_band.start(pointer.position, pointer.control);
        return;
    }
    if (button == Qt::LeftButton && pointer.control) {
        selection.toggle({entry});
        return;
    }
    // A plain click on a copy that is already selected keeps the selection, so the drag that
    // follows moves all of it, not only that copy.
    if (!selection.contains(entry))
        selection.select({entry});
    if (button != Qt::LeftButton)
        return;
    m_dragging = true;
    m_lastGridPoint = context.canvas.gridPoint(pointer.position);
    context.map.history().beginStep(steps::kMoving);
}

void SelectionTool::release(EditorContext &context, int, Qt::MouseButton, const CanvasPointer &)
{
    if (m_band.active())
        m_band.finish(context.map);
    if (m_dragging) {
        m_dragging = false;
        context.map.history().endStep();
    }
}

void SelectionTool::move(EditorContext &context, int, const CanvasPointer &pointer)
{
    if (m_band.active()) {
        m_band.extend(pointer.position);
        return;
    }
    if (!m_dragging)
        return;
    const QPoint gridPoint = context.canvas.gridPoint(pointer.position);
    context.map.moveEntries(context.map.selection().indexes(), gridPoint - m_lastGridPoint);
    m_lastGridPoint = gridPoint;
}

} // namespace vornik
