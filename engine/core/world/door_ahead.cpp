/*
 * Finds the door in front of the player by casting one short ray along the facing angle, and keeps
 * the first solid block only when it is a door.
 */
#include "engine/core/world/door_ahead.h"

#include "engine/core/world/units.h"
#include "engine/core/world/world.h"

#include <cmath>
#include <utility>

namespace vornik::engine {

namespace {

constexpr double kUseReach = 1.5 * kGridStep;

} // namespace

const Block *DoorAhead(const World &world)
{
    const PlayerState &player = world.player;
    const Point ahead(std::cos(player.angle), std::sin(player.angle));
    const RayHit hit = world.grid.cast(world.blocks, player.position, ahead, kUseReach);
    if (!hit.hit || !world.blocks[hit.block].isDoor)
        return nullptr;
    return &world.blocks[hit.block];
}

Block *DoorAhead(World &world)
{
    // Reuses the const search; the returned block belongs to the non-const world passed in.
    return const_cast<Block *>(DoorAhead(std::as_const(world)));
}

} // namespace vornik::engine
