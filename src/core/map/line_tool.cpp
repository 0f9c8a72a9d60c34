/*
 * The line tool's shape is GridLine between the two points, recorded under the line step name.
 */
#include "core/map/line_tool.h"

#include "core/map/step_names.h"

namespace vornik {

std::optional<GridPoints> LineTool::shape(QPoint from, QPoint to, QSize step, qint64 most) const
{
    return GridLine(from, to, step, most);
}

QString LineTool::stepName() const
{
    return steps::kLine;
}

} // namespace vornik
