#pragma once

#include "engine/core/world/geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vornik::engine {

struct World;

// The ways to the player over the level's walkable grid, for enemies that hunt: every cell knows
// how many steps it lies from the player's cell, going round walls and closed doors. Worked out
// again only when the player has moved to another cell or a door opened or shut, and only over a
// square around the player as far as hunting enemies come from.
class WalkField {
public:
    // The side of a cell: a grid step's half, as wide as the usual enemy's body.
    static constexpr double kCellSize = 16;

    // Brings the field up to date with the player and the doors.
    void follow(const World &world);
    // Where to walk from the spot to come one cell nearer the player: the middle of the next cell.
    // Nothing when no way from there is known, or the spot is in the player's cell already.
    std::optional<Point> nextStep(Point from) const;

private:
    struct Cell {
        int column;
        int row;
    };
    std::optional<Cell> cellOf(Point point) const;
    Point middleOf(Cell cell) const;
    std::size_t indexOf(Cell cell) const;
    void spread(const World &world);

    Point m_origin;                  // the corner of the square's first cell
    int m_side = 0;                    // cells along each side of the square
    Point m_gridCorner;              // where the level's cells begin
    std::optional<Cell> m_playerCell;  // in the level's cells
    std::vector<char> m_doorsSolid;
    std::vector<std::uint16_t> m_steps;
};

} // namespace vornik::engine
