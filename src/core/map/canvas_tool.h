#pragma once

#include "core/map/rubber_band.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <memory>
#include <vector>

namespace vornik {

struct CanvasPointer;
struct EditorContext;

// The copies a drawing tool's drag would make, shown see-through until the release.
struct DrawingPreview {
    std::shared_ptr<const QImage> picture;   // the object's icon; null when its file is missing
    QSize cellSize;                          // what a copy without an icon is shown as: one grid cell
    std::vector<QPoint> positions;

    QSize copySize() const { return picture ? picture->size() : cellSize; }
    // Everything the copies cover; empty when there are none.
    QRect area() const;
};

// One way the mouse works on the canvas. The canvas hands each tool the topmost copy under the
// pointer (entry), or -1 for the empty canvas; a release goes to the copy the press went to while
// it is still there.
class CanvasTool {
public:
    virtual ~CanvasTool() = default;

    virtual void press(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer) = 0;
    virtual void release(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer) = 0;
    virtual void move(EditorContext &context, int entry, const CanvasPointer &pointer) = 0;
    // Escape: a drag under way is given up.
    virtual void cancel() {}

    // The rubber band being drawn; empty when none.
    QRect band() const { return m_band.area(); }
    const DrawingPreview &preview() const { return m_preview; }

protected:
    RubberBand m_band;
    DrawingPreview m_preview;
};

} // namespace vornik
