/*
 * Gives ShapeTool the filled grid rectangle between the two corners, capped by most points, and
 * its undo step name.
 */
#include "core/map/rectangle_fill_tool.h"

#include "core/map/step_names.h"

namespace vornik {

std::optional<GridPoints> RectangleFillTool::shape(QPoint from, QPoint to, QSize step, qint64 most) const
{
    return GridRectangle(from, to, step, most);
}

QString RectangleFillTool::stepName() const
{
    return steps::kRectangle;
}

} // namespace vornik
