/*
 * Works like the fill tool but takes GridRectangleOutline, so only the rectangle's border points
 * get copies; it has its own step name.
 */
#include "core/map/rectangle_outline_tool.h"

#include "core/map/step_names.h"

namespace vornik {

std::optional<GridPoints> RectangleOutlineTool::shape(QPoint from, QPoint to, QSize step, qint64 most) const
{
    return GridRectangleOutline(from, to, step, most);
}

QString RectangleOutlineTool::stepName() const
{
    return steps::kOutline;
}

} // namespace vornik
