#pragma once

#include "core/map/view_transform.h"

#include <QRect>
#include <QSize>

class QPainter;

namespace vornik {

// Grid lines closer than this on the screen would only grey the map over.
inline constexpr int kMinimumGridSpacing = 4;

// The lines of the grid over the map's part of the screen area: the vertical ones when the
// horizontal step is at least kMinimumGridSpacing screen pixels, the horizontal ones likewise.
void PaintGridLines(QPainter &painter, const ViewTransform &zoom, const QRect &screenArea, QSize map, QSize step);

// A frame along the map's edges with its width and height ("2000 × 2000") in the bottom-right corner.
void PaintMapBorder(QPainter &painter, const ViewTransform &zoom, QSize map);

} // namespace vornik
