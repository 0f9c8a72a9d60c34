#pragma once

#include "core/map/pencil_tool.h"
#include "core/map/selection_tool.h"

#include <QPoint>

namespace vornik {

// The canvas's tools, the active one taking the mouse, and a paste being carried: pasted copies
// follow the pointer along the grid until a press drops them, whichever tool is active.
class CanvasTools {
public:
    enum class Kind { Pencil, Selection };

    Kind active() const { return m_active; }
    void setActive(Kind kind) { m_active = kind; }
    CanvasTool &tool();

    void press(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer);
    void release(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer);
    void move(EditorContext &context, int entry, const CanvasPointer &pointer);

    // The selection, just pasted at the grid point in the open step, follows the pointer.
    void carry(QPoint gridPoint);
    bool carrying() const { return m_carrying; }
    // Escape: the carried paste stays where it is, the selection is emptied, the pencil disarmed.
    void cancel(EditorContext &context);

private:
    void drop(EditorContext &context);

    Kind m_active = Kind::Pencil;
    PencilTool m_pencil;
    SelectionTool m_selection;
    bool m_carrying = false;
    bool m_dropping = false;   // the press that dropped a paste: its release is no one's
    QPoint m_carriedAt;
};

} // namespace vornik
