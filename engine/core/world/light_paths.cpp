/*
 * Builds a light path test over the non-door blocks. The walls and their grid are held by shared
 * pointers, so the returned function keeps them alive after this call. Light that hits a wall
 * still reaches a spot inside that wall if the spot lies within one light cell of the face it
 * entered.
 */
#include "engine/core/world/light_paths.h"

#include "engine/core/world/block_grid.h"

#include <cmath>
#include <memory>

namespace vornik::engine {

LightPath WallsStopLight(const std::vector<Block> &blocks, const Box &bounds)
{
    auto walls = std::make_shared<std::vector<Block>>();
    for (const Block &block : blocks)
        if (!block.isDoor)
            walls->push_back(block);
    auto grid = std::make_shared<const BlockGrid>(*walls, bounds);
    return [walls, grid](Point lamp, Point spot) {
        const Point way = spot - lamp;
        const RayHit hit = grid->cast(*walls, lamp, way, 1);
        if (!hit.hit)
            return true;
        const Box &wall = (*walls)[std::size_t(hit.block)].area;
        // The first wall hit does not hold the spot, so light stops before reaching it.
        if (!wall.contains(spot))
            return false;
        const Point entry = lamp + way * hit.distance;
        // Depth is measured across the entered face, along x for a vertical face.
        const double depth = hit.verticalFace ? std::abs(spot.x() - entry.x()) : std::abs(spot.y() - entry.y());
        return depth <= LightMap::kCellSize;
    };
}

} // namespace vornik::engine
