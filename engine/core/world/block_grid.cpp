/*
 * Sorts blocks once into a uniform grid, stored as one flat list of block indices with a start
 * offset per cell, and answers ray casts and box-overlap tests from it. The constructor writes
 * each block's index into every cell its area touches. cast walks the cells along the ray nearest
 * first and tests only the blocks listed there. overlapsSolid scans the cells under a box. Both
 * take the same block list the grid was built from.
 */
#include "engine/core/world/block_grid.h"

#include "engine/core/world/ray_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vornik::engine {

namespace {

constexpr double kCellSize = 64;
// A larger world gets larger cells, so the grid stays small.
constexpr double kMostCells = 1 << 20;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A sliding door's picture moves with it: seen from the side where the face's left end is the
// end that went into the wall, the face begins that much further into the picture.
double pictureShift(const Block &block, Point direction, const BoxEntry &met)
{
    // Only the face that runs along the slide direction is shortened, so only its picture shifts:
    // a horizontal face for a door sliding along x, a vertical face for one sliding along y.
    if (block.slidTicks == 0 || met.throughVerticalFace != !block.slidesAlongX)
        return 0;
    // The ray's heading decides which end is the viewer's left. For an x-sliding door, rays
    // heading toward negative y (or flat) take the shift; for a y-sliding door, rays heading
    // toward positive x do. A 64-wide door half slid starts that face 32 units into its picture.
    const bool leftEndWentIn = block.slidesAlongX ? direction.y() <= 0 : direction.x() > 0;
    return leftEndWentIn ? block.slidDistance() : 0;
}

} // namespace

BlockGrid::BlockGrid(const std::vector<Block> &blocks, const Box &bounds) : m_bounds(bounds)
{
    // With no area the grid keeps zero columns, and cast and overlapsSolid return at once.
    if (bounds.isEmpty())
        return;
    // Cells are at least 64 units and grow so that the count stays near 1 << 20: bounds of 128000
    // by 128000 give cells of 125 and a 1024 by 1024 grid.
    m_cell = std::max(kCellSize, std::sqrt(bounds.width() * bounds.height() / kMostCells));
    m_columns = int(std::ceil(bounds.width() / m_cell));
    m_rows = int(std::ceil(bounds.height() / m_cell));
    // The extra slot makes the last prefix sum the total number of entries.
    std::vector<int> counts(std::size_t(m_columns) * m_rows + 1, 0);
    const auto eachCell = [&](const Box &area, auto action) {
        // Right and bottom edges count and positions are clamped, so a block ending exactly on a
        // cell line is also listed in the next cell, and parts outside the bounds land in edge
        // cells.
        for (int r = row(area.top()); r <= row(area.bottom()); ++r)
            for (int c = column(area.left()); c <= column(area.right()); ++c)
                action(r * m_columns + c);
    };
    for (const Block &block : blocks)
        eachCell(block.area, [&](int cell) { ++counts[cell]; });
    m_cellStart.assign(counts.size(), 0);
    for (std::size_t cell = 1; cell < counts.size(); ++cell)
        m_cellStart[cell] = m_cellStart[cell - 1] + counts[cell - 1];
    m_entries.resize(m_cellStart.back());
    // Each cell's write position starts at its offset and advances per block, so a cell lists its
    // blocks in block-list order.
    std::vector<int> filled(m_cellStart.begin(), m_cellStart.end() - 1);
    for (int index = 0; index < int(blocks.size()); ++index)
        eachCell(blocks[index].area, [&](int cell) { m_entries[filled[cell]++] = index; });
}

int BlockGrid::column(double x) const
{
    return std::clamp(int(std::floor((x - m_bounds.left()) / m_cell)), 0, m_columns - 1);
}

int BlockGrid::row(double y) const
{
    return std::clamp(int(std::floor((y - m_bounds.top()) / m_cell)), 0, m_rows - 1);
}

const int *BlockGrid::cellBegin(int column, int row) const
{
    return m_entries.data() + m_cellStart[std::size_t(row) * m_columns + column];
}

const int *BlockGrid::cellEnd(int column, int row) const
{
    return m_entries.data() + m_cellStart[std::size_t(row) * m_columns + column + 1];
}

RayHit BlockGrid::cast(const std::vector<Block> &blocks, Point origin, Point direction, double maxDistance) const
{
    RayHit best;
    if (m_columns == 0)
        return best;
    // Only the part of the ray inside the bounds, from the origin at the earliest to maxDistance
    // at the latest, is walked; when that part is empty the result is no hit with distance 0.
    const RaySpan inside = RaySpanInBox(m_bounds, origin, direction);
    const double start = std::max(inside.enter, 0.0);
    const double end = std::min(inside.exit, maxDistance);
    if (start >= end)
        return best;

    // Walk the cells the ray crosses, nearest first; a hit inside the current cell is final.
    const Point first = origin + direction * start;
    int c = column(first.x());
    int r = row(first.y());
    const int stepC = direction.x() > 0 ? 1 : -1;
    const int stepR = direction.y() > 0 ? 1 : -1;
    const auto nextLine = [&](double originAt, double directionAt, double low, int index, int step) {
        if (directionAt == 0)
            return kInfinity;
        // Gives the ray distance to the next grid line in the step direction: the cell's far line
        // when stepping up, its near line when stepping down. A ray parallel to the lines never
        // crosses one.
        return (low + (index + (step > 0 ? 1 : 0)) * m_cell - originAt) / directionAt;
    };
    double nextColumn = nextLine(origin.x(), direction.x(), m_bounds.left(), c, stepC);
    double nextRow = nextLine(origin.y(), direction.y(), m_bounds.top(), r, stepR);
    const double columnStep = direction.x() != 0 ? m_cell / std::abs(direction.x()) : kInfinity;
    const double rowStep = direction.y() != 0 ? m_cell / std::abs(direction.y()) : kInfinity;
    // Starting at end drops any hit beyond the bounds or maxDistance.
    best.distance = end;
    while (true) {
        for (const int *index = cellBegin(c, r); index != cellEnd(c, r); ++index) {
            const Block &block = blocks[*index];
            if (!block.isSolid())
                continue;
            const std::optional<BoxEntry> met = RayEntersBox(block.standing(), origin, direction);
            if (met && met->distance < best.distance)
                best = RayHit{true, met->distance, *index, met->along + pictureShift(block, direction, *met),
                              met->throughVerticalFace};
        }
        const double cellExit = std::min(nextColumn, nextRow);
        // A block can reach past the current cell, so a hit beyond this cell's exit is kept but
        // not returned yet: a block listed in a later cell may still be met sooner.
        if (best.hit && best.distance <= cellExit)
            return best;
        if (cellExit >= end)
            break;
        if (nextColumn < nextRow) {
            c += stepC;
            nextColumn += columnStep;
            if (c < 0 || c >= m_columns)
                break;
        } else {
            r += stepR;
            nextRow += rowStep;
            if (r < 0 || r >= m_rows)
                break;
        }
    }
    return best;
}

bool BlockGrid::overlapsSolid(const std::vector<Block> &blocks, const Box &box) const
{
    if (m_columns == 0 || !box.intersects(m_bounds))
        return false;
    for (int r = row(box.top()); r <= row(box.bottom()); ++r)
        for (int c = column(box.left()); c <= column(box.right()); ++c)
            for (const int *index = cellBegin(c, r); index != cellEnd(c, r); ++index) {
                const Block &block = blocks[*index];
                // Tests the whole area, not the standing part, so a door not wholly open blocks
                // bodies over its full doorway.
                if (block.isSolid() && block.area.intersects(box))
                    return true;
            }
    return false;
}

} // namespace vornik::engine
