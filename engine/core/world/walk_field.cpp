#include "engine/core/world/walk_field.h"

#include "engine/core/world/world.h"

#include <array>
#include <cmath>
#include <limits>

namespace vornik::engine {

namespace {

// How far from the player the field reaches, in cells: farther than enemies see or hear.
constexpr int kReach = 48;
constexpr std::uint16_t kUnknown = std::numeric_limits<std::uint16_t>::max();

// The eight ways out of a cell, the straight ones first: among ways equally short, straight wins.
constexpr std::array<std::array<int, 2>, 8> kWays = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

} // namespace

void WalkField::follow(const World &world)
{
    std::vector<char> doorsSolid;
    doorsSolid.reserve(world.doors.size());
    for (const int door : world.doors)
        doorsSolid.push_back(world.blocks[std::size_t(door)].isSolid() ? 1 : 0);
    // Cells half a cell off the level's grid have their middles where objects placed on the grid
    // have theirs, so an enemy walks down the middle of a corridor one grid step wide.
    m_gridCorner = world.bounds.topLeft() + Point(kCellSize / 2, kCellSize / 2);
    const Cell player{int(std::floor((world.player.position.x() - m_gridCorner.x()) / kCellSize)),
                      int(std::floor((world.player.position.y() - m_gridCorner.y()) / kCellSize))};
    if (m_playerCell && m_playerCell->column == player.column && m_playerCell->row == player.row
        && doorsSolid == m_doorsSolid)
        return;
    m_playerCell = player;
    m_doorsSolid = std::move(doorsSolid);
    m_side = 2 * kReach + 1;
    m_origin = m_gridCorner + Point(player.column - kReach, player.row - kReach) * kCellSize;
    spread(world);
}

std::optional<WalkField::Cell> WalkField::cellOf(Point point) const
{
    if (m_side == 0)
        return std::nullopt;
    const Cell cell{int(std::floor((point.x() - m_origin.x()) / kCellSize)),
                    int(std::floor((point.y() - m_origin.y()) / kCellSize))};
    if (cell.column < 0 || cell.row < 0 || cell.column >= m_side || cell.row >= m_side)
        return std::nullopt;
    return cell;
}

Point WalkField::middleOf(Cell cell) const
{
    return m_origin + Point(cell.column + 0.5, cell.row + 0.5) * kCellSize;
}

std::size_t WalkField::indexOf(Cell cell) const
{
    return std::size_t(cell.row) * std::size_t(m_side) + std::size_t(cell.column);
}

void WalkField::spread(const World &world)
{
    m_steps.assign(std::size_t(m_side) * std::size_t(m_side), kUnknown);
    // Whether a body may stand in a cell, asked once per cell.
    std::vector<char> open(m_steps.size(), -1);
    const auto isOpen = [&](Cell cell) {
        char &known = open[indexOf(cell)];
        if (known < 0) {
            const Box area(m_origin + Point(cell.column, cell.row) * kCellSize, Size(kCellSize, kCellSize));
            known = world.bounds.contains(area) && !world.grid.overlapsSolid(world.blocks, area) ? 1 : 0;
        }
        return known == 1;
    };
    const auto inside = [&](Cell cell) {
        return cell.column >= 0 && cell.row >= 0 && cell.column < m_side && cell.row < m_side;
    };
    // Breadth first from the player's cell, which counts as open wherever the player stands.
    std::vector<Cell> queue{{kReach, kReach}};
    m_steps[indexOf(queue.front())] = 0;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Cell cell = queue[next];
        const std::uint16_t steps = m_steps[indexOf(cell)];
        for (const auto &[dx, dy] : kWays) {
            const Cell to{cell.column + dx, cell.row + dy};
            if (!inside(to) || m_steps[indexOf(to)] != kUnknown || !isOpen(to))
                continue;
            // No cutting across a wall's corner.
            if (dx != 0 && dy != 0
                && (!isOpen({cell.column + dx, cell.row}) || !isOpen({cell.column, cell.row + dy})))
                continue;
            m_steps[indexOf(to)] = std::uint16_t(steps + 1);
            queue.push_back(to);
        }
    }
}

std::optional<Point> WalkField::nextStep(Point from) const
{
    const std::optional<Cell> cell = cellOf(from);
    if (!cell)
        return std::nullopt;
    const std::uint16_t here = m_steps[indexOf(*cell)];
    if (here == kUnknown || here == 0)
        return std::nullopt;
    std::optional<Cell> best;
    std::uint16_t bestSteps = here;
    for (const auto &[dx, dy] : kWays) {
        const Cell to{cell->column + dx, cell->row + dy};
        const std::optional<Cell> inside = cellOf(middleOf(to));
        if (!inside || m_steps[indexOf(to)] >= bestSteps)
            continue;
        // A diagonal step only where both straight cells beside it are on the way too.
        if (dx != 0 && dy != 0
            && (m_steps[indexOf({cell->column + dx, cell->row})] == kUnknown
                || m_steps[indexOf({cell->column, cell->row + dy})] == kUnknown))
            continue;
        best = to;
        bestSteps = m_steps[indexOf(to)];
    }
    return best ? std::optional<Point>(middleOf(*best)) : std::nullopt;
}

} // namespace vornik::engine
