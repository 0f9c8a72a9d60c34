#pragma once

#include "core/map/line_tool.h"
#include "core/map/pencil_tool.h"
#include "core/map/rectangle_fill_tool.h"
#include "core/map/rectangle_outline_tool.h"
#include "core/map/selection_tool.h"

#include <QPoint>

namespace vornik {

// The canvas's tools, the active one taking the mouse, and a paste being carried: pasted copies
// follow the pointer along the grid until a press drops them, whichever tool is active.
class CanvasTools {
public:
    enum class Kind { Pencil, Selection, RectangleFill, RectangleOutline, Line };

    Kind active() const { return m_active; }
    // The tool left gives up a drag it was drawing.
    void setActive(Kind kind);
    CanvasTool &tool();

    void press(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer);
    void release(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer);
    void move(EditorContext &context, int entry, const CanvasPointer &pointer);

    // The selection, just pasted at the grid point in the open step, follows the pointer.
    void carry(QPoint gridPoint);
    bool carrying() const { return m_carrying; }
    // Escape: the carried paste stays where it is, a shape being drawn is given up, the selection
    // is emptied, the pencil disarmed.
    void cancel(EditorContext &context);

private:
    void drop(EditorContext &context);

    Kind m_active = Kind::Pencil;
    PencilTool m_pencil;
    SelectionTool m_selection;
    RectangleFillTool m_rectangleFill;
    RectangleOutlineTool m_rectangleOutline;
    LineTool m_line;
    bool m_carrying = false;
    bool m_dropping = false;   // the press that dropped a paste: its release is no one's
    QPoint m_carriedAt;
};

} // namespace vornik
