#pragma once

#include <QPoint>
#include <QSize>

#include <limits>
#include <optional>
#include <vector>

namespace vornik {

// Shapes drawn on the grid, as the grid points they cover. Their ends and corners are grid points
// of the grid with this step (multiples of it). Each shape comes only when it covers at most
// `most` grid points, so a drag across a huge map with a small step cannot ask for billions.
using GridPoints = std::vector<QPoint>;
constexpr qint64 kAnyNumberOfPoints = std::numeric_limits<qint64>::max();

// The straight line from one grid point to the other, both ends included, in that order; each
// point is a neighbour of the one before (across a side or a corner), so the line has no gaps.
std::optional<GridPoints> GridLine(QPoint from, QPoint to, QSize step, qint64 most = kAnyNumberOfPoints);
// Every grid point of the rectangle with these opposite corners, row by row from the top left.
std::optional<GridPoints> GridRectangle(QPoint corner, QPoint opposite, QSize step, qint64 most = kAnyNumberOfPoints);
// The points of its border only (a room of walls), each once, row by row from the top left.
std::optional<GridPoints> GridRectangleOutline(QPoint corner, QPoint opposite, QSize step,
                                               qint64 most = kAnyNumberOfPoints);

} // namespace vornik
