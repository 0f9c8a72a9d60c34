#pragma once

#include "core/map/canvas_tool.h"

#include <QPoint>

namespace vornik {

// "Выделение": a click on a copy selects it (Ctrl+click adds or takes it out), a drag from a
// selected copy moves the whole selection along the grid, a drag on the empty canvas draws a
// rubber band. The right button only selects the copy under it, for the context menu.
class SelectionTool : public CanvasTool {
public:
    void press(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer) override;
    void release(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer) override;
    void move(EditorContext &context, int entry, const CanvasPointer &pointer) override;

private:
    bool m_dragging = false;
    QPoint m_lastGridPoint;
};

} // namespace vornik
