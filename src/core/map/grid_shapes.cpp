#include "core/map/grid_shapes.h"

#include <algorithm>
#include <cstdlib>

namespace vornik {

namespace {

// A grid point as the column and row of its cell, and back; wide enough for any two int points.
struct Cell {
    qint64 column;
    qint64 row;
};

Cell cellOf(QPoint point, QSize step)
{
    return {qint64(point.x()) / step.width(), qint64(point.y()) / step.height()};
}

QPoint pointOf(qint64 column, qint64 row, QSize step)
{
    return QPoint(int(column * step.width()), int(row * step.height()));
}

// The columns and rows the rectangle spans, from its top-left cell.
struct CellSpan {
    Cell first;
    qint64 columns;
    qint64 rows;
};

CellSpan spanOf(QPoint corner, QPoint opposite, QSize step)
{
    const Cell a = cellOf(corner, step);
    const Cell b = cellOf(opposite, step);
    return {{std::min(a.column, b.column), std::min(a.row, b.row)},
            std::abs(a.column - b.column) + 1,
            std::abs(a.row - b.row) + 1};
}

} // namespace

std::optional<GridPoints> GridLine(QPoint from, QPoint to, QSize step, qint64 most)
{
    const Cell start = cellOf(from, step);
    const Cell end = cellOf(to, step);
    const qint64 across = std::abs(end.column - start.column);
    const qint64 down = std::abs(end.row - start.row);
    if (std::max(across, down) + 1 > most)
        return std::nullopt;
    // Bresenham's walk: one cell at a time toward the end, the error term deciding whether the
    // next cell lies beside, below or diagonally from the last.
    const qint64 stepColumn = end.column > start.column ? 1 : -1;
    const qint64 stepRow = end.row > start.row ? 1 : -1;
    GridPoints points;
    points.reserve(std::size_t(std::max(across, down) + 1));
    Cell cell = start;
    qint64 error = across - down;
    for (;;) {
        points.push_back(pointOf(cell.column, cell.row, step));
        if (cell.column == end.column && cell.row == end.row)
            break;
        const qint64 twice = 2 * error;
        if (twice >= -down) {
            error -= down;
            cell.column += stepColumn;
        }
        if (twice <= across) {
            error += across;
            cell.row += stepRow;
        }
    }
    return points;
}

std::optional<GridPoints> GridRectangle(QPoint corner, QPoint opposite, QSize step, qint64 most)
{
    const CellSpan span = spanOf(corner, opposite, step);
    // Compared by division: the product of two spans across the whole int range does not fit.
    if (span.columns > most || span.rows > most / span.columns)
        return std::nullopt;
    GridPoints points;
    points.reserve(std::size_t(span.columns * span.rows));
    for (qint64 row = 0; row < span.rows; ++row) {
        for (qint64 column = 0; column < span.columns; ++column)
            points.push_back(pointOf(span.first.column + column, span.first.row + row, step));
    }
    return points;
}

std::optional<GridPoints> GridRectangleOutline(QPoint corner, QPoint opposite, QSize step, qint64 most)
{
    const CellSpan span = spanOf(corner, opposite, step);
    // A rectangle one cell wide or high is all border.
    const qint64 count = span.columns == 1 || span.rows == 1 ? span.columns * span.rows
                                                             : 2 * (span.columns + span.rows) - 4;
    if (count > most)
        return std::nullopt;
    GridPoints points;
    points.reserve(std::size_t(count));
    const qint64 lastRow = span.rows - 1;
    const qint64 lastColumn = span.columns - 1;
    for (qint64 row = 0; row < span.rows; ++row) {
        const bool edgeRow = row == 0 || row == lastRow;
        for (qint64 column = 0; column < span.columns; column += edgeRow || lastColumn == 0 ? 1 : lastColumn)
            points.push_back(pointOf(span.first.column + column, span.first.row + row, step));
    }
    return points;
}

} // namespace vornik
