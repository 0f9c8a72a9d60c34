#pragma once

#include "core/map/canvas_tool.h"

namespace vornik {

// "Карандаш": the canvas controller's placing, Shift brush, dragging and right-button erasing,
// and a rubber band drawn with Ctrl on the empty canvas.
class PencilTool : public CanvasTool {
public:
    void press(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer) override;
    void release(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer) override;
    void move(EditorContext &context, int entry, const CanvasPointer &pointer) override;
};

} // namespace vornik
