/*
 * Carries out the drag the drawing tools share. The press remembers the start grid point and the
 * picture of the tree's selected object, and each move recomputes the preview through the
 * subclass's shape. The release paints every point of the final shape in one named history step.
 * Pointer positions are held to the map before they become grid points. A shape over kMostPoints
 * shows only a band frame while dragging and raises an error at release.
 */
#include "core/map/shape_tool.h"

#include "core/catalogue/current_object.h"
#include "core/catalogue/kind_tag.h"
#include "core/error/vornik_error.h"
#include "core/map/canvas_controller.h"
#include "core/map/map_document.h"
#include "core/map/map_operations.h"
#include "core/project/editor_context.h"

#include <algorithm>

namespace vornik {

namespace {

const QString kTooBig = QStringLiteral("Фигура слишком велика: в ней больше %1 точек сетки. "
                                       "Увеличьте шаг сетки или нарисуйте её по частям.");

// The grid point under the pointer, the pointer held to the map: a drag let go beyond the map's
// edge draws up to the edge.
QPoint gridPointOnMap(EditorContext &context, const CanvasPointer &pointer)
{
    const QSize size = context.map.canvasSize();
    // The upper bound is kept at zero or above so that an empty map still gives a valid range; a
    // width of 640 holds x to 0..639.
    const QPoint onMap(std::clamp(pointer.position.x(), 0, std::max(size.width() - 1, 0)),
                       std::clamp(pointer.position.y(), 0, std::max(size.height() - 1, 0)));
    return context.canvas.gridPoint(onMap);
}

} // namespace

void ShapeTool::press(EditorContext &context, int, Qt::MouseButton button, const CanvasPointer &pointer)
{
    if (button != Qt::LeftButton)
        return;
    const std::optional<QString> tag = SelectedObjectTag(context.objectTree);
    if (!tag)
        return;
    m_drawing = true;
    m_from = gridPointOnMap(context, pointer);
    m_preview.picture = PlacedPicture(context, NameOfTag(*tag));
    m_preview.cellSize = context.canvas.gridStep();
    reach(m_from, context.canvas.gridStep());
}

void ShapeTool::move(EditorContext &context, int, const CanvasPointer &pointer)
{
    if (m_drawing)
        reach(gridPointOnMap(context, pointer), context.canvas.gridStep());
}

void ShapeTool::release(EditorContext &context, int, Qt::MouseButton button, const CanvasPointer &pointer)
{
    if (button != Qt::LeftButton || !m_drawing)
        return;
    const QPoint from = m_from;
    // The drag state ends before the shape is checked, so a refused shape leaves no preview or
    // band behind when the error leaves the method.
    cancel();
    const std::optional<GridPoints> points =
        shape(from, gridPointOnMap(context, pointer), context.canvas.gridStep(), kMostPoints);
    if (!points)
        throw VornikError(kTooBig.arg(kMostPoints));
    MapHistory::Step step(context.map.history(), stepName());
    context.canvas.paintCopies(context, *points);
}

void ShapeTool::cancel()
{
    m_drawing = false;
    m_preview = DrawingPreview();
    m_band = RubberBand();
}

void ShapeTool::reach(QPoint gridPoint, QSize step)
{
    std::optional<GridPoints> points = shape(m_from, gridPoint, step, kMostPoints);
    // The band is reset on every move, so the frame of an earlier too-big shape goes once the
    // shape fits again.
    m_band = RubberBand();
    if (!points) {
        m_preview.positions.clear();
        m_band.start(m_from, false);
        m_band.extend(gridPoint);
        return;
    }
    m_preview.positions = std::move(*points);
}

} // namespace vornik
