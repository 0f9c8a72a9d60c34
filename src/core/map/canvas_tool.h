#pragma once

#include "core/map/rubber_band.h"

#include <Qt>

namespace vornik {

struct CanvasPointer;
struct EditorContext;

// One way the mouse works on the canvas. The canvas hands each tool the topmost copy under the
// pointer (entry), or -1 for the empty canvas; a release goes to the copy the press went to while
// it is still there.
class CanvasTool {
public:
    virtual ~CanvasTool() = default;

    virtual void press(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer) = 0;
    virtual void release(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer) = 0;
    virtual void move(EditorContext &context, int entry, const CanvasPointer &pointer) = 0;

    // The rubber band being drawn; empty when none.
    QRect band() const { return m_band.area(); }

protected:
    RubberBand m_band;
};

} // namespace vornik
