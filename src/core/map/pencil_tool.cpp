/*
 * Sends the pencil's mouse events on. Presses, releases and moves over an entry go to the canvas
 * controller. A left press with Ctrl on the empty canvas starts a rubber band that replaces the
 * selection. Other presses on the empty canvas also go to the controller.
 */
#include "core/map/pencil_tool.h"

#include "core/map/canvas_controller.h"
#include "core/project/editor_context.h"

namespace vornik {

void PencilTool::press(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer)
{
    // entry is the index of the copy under the pointer; a negative value means the empty canvas.
    if (entry >= 0)
        context.canvas.pressOnEntry(context, entry, button, pointer);
    else if (button == Qt::LeftButton && pointer.control)
        m_band.start(pointer.position, false);
    else
        context.canvas.pressOnCanvas(context, button, pointer);
}

void PencilTool::release(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer)
{
    // Any release finishes an active band, before the controller handles the release.
    if (m_band.active())
        m_band.finish(context.map);
    if (entry >= 0)
        context.canvas.releaseOnEntry(context, entry, button, pointer);
    else
        context.canvas.releaseOnCanvas(context, button);
}

void PencilTool::move(EditorContext &context, int entry, const CanvasPointer &pointer)
{
    // While the band is drawn, moves only stretch it; a move over the empty canvas with no band
    // does nothing.
    if (m_band.active())
        m_band.extend(pointer.position);
    else if (entry >= 0)
        context.canvas.moveOverEntry(context, entry);
}

} // namespace vornik
