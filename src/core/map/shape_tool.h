#pragma once

#include "core/map/canvas_tool.h"
#include "core/map/grid_shapes.h"

#include <QString>

#include <optional>

namespace vornik {

// What the drawing tools share: a left drag from one grid point to another draws the tree's
// selected object on every grid point of the tool's shape between them, at the release, as one
// undoable step, painting the way the Shift brush does (so delete on overlap holds). While the
// drag lasts the shape shows as a preview.
class ShapeTool : public CanvasTool {
public:
    // More grid points than this in one shape are refused: a drag over a big map with a small step
    // would otherwise make millions of copies at once.
    static constexpr qint64 kMostPoints = 100000;

    void press(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer) override;
    void release(EditorContext &context, int entry, Qt::MouseButton button, const CanvasPointer &pointer) override;
    void move(EditorContext &context, int entry, const CanvasPointer &pointer) override;
    void cancel() override;

protected:
    // The grid points of the shape from the press's grid point to the pointer's; none when they
    // would be more than `most`.
    virtual std::optional<GridPoints> shape(QPoint from, QPoint to, QSize step, qint64 most) const = 0;
    // The step's name after "Отменить" and "Повторить".
    virtual QString stepName() const = 0;

private:
    // The shape now ends at the grid point: the preview shows it, or, when it is too big to
    // draw, a frame around the area it would fill.
    void reach(QPoint gridPoint, QSize step);

    bool m_drawing = false;
    QPoint m_from;
};

} // namespace vornik
