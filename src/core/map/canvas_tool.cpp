/*
 * Computes the bounding rectangle that a drawing preview's copies cover.
 */
#include "core/map/canvas_tool.h"

#include <algorithm>

namespace vornik {

QRect DrawingPreview::area() const
{
    if (positions.empty())
        return QRect();
    QPoint topLeft = positions.front();
    QPoint bottomRight = positions.front();
    for (QPoint position : positions) {
        topLeft = QPoint(std::min(topLeft.x(), position.x()), std::min(topLeft.y(), position.y()));
        bottomRight = QPoint(std::max(bottomRight.x(), position.x()), std::max(bottomRight.y(), position.y()));
    }
    // QRect's corner constructor is inclusive, hence the minus one. For example, 32x32 copies at
    // (0,0) and (64,0) give (0,0) to (95,31).
    return QRect(topLeft, bottomRight + QPoint(copySize().width(), copySize().height()) - QPoint(1, 1));
}

} // namespace vornik
