/*
 * Lets the player open the door they face, and closes open doors again. UseDoor casts a ray along
 * the player's angle for at most 1.5 grid steps; if the block hit is a door whose number the card
 * level reaches, it opens it with a five-second countdown. CloseDoors, run per tick, counts that
 * down and then shuts the door once nobody overlaps it. The door's sound plays both ways.
 */
#include "engine/simulation/doors.h"

#include "engine/assets/engine_messages.h"
#include "engine/assets/object_definition.h"
#include "engine/simulation/tick_events.h"
#include "engine/world/bodies.h"
#include "engine/world/units.h"
#include "engine/world/world.h"

#include <cmath>

namespace vornik::engine {

namespace {

constexpr double kUseReach = 1.5 * kGridStep;
constexpr int kOpenTicks = 5 * kTicksPerSecond;

bool someoneIn(const World &world, const QRectF &area)
{
    if (PlayerBody(world).intersects(area))
        return true;
    for (const Enemy &enemy : world.enemies)
        if (enemy.health > 0 && EnemyBody(enemy).intersects(area))
            return true;
    return false;
}

} // namespace

void UseDoor(World &world, TickEvents &events)
{
    const PlayerState &player = world.player;
    const QPointF ahead(std::cos(player.angle), std::sin(player.angle));
    const RayHit hit = world.grid.cast(world.blocks, player.position, ahead, kUseReach);
    if (!hit.hit)
        return;
    Block &door = world.blocks[hit.block];
    if (!door.isDoor)
        return;
    const int level = door.object->number;
    if (player.cardLevel < level) {
        events.messages << messages::doorNeedsCard(level);
        return;
    }
    door.open = true;
    door.closesInTicks = kOpenTicks;
    events.play(door.object->sound);
}

void CloseDoors(World &world, TickEvents &events)
{
    for (const int index : world.doors) {
        Block &door = world.blocks[index];
        if (!door.open)
            continue;
        if (door.closesInTicks > 0) {
            --door.closesInTicks;
            continue;
        }
        // Dead enemies do not hold a door open; a blocked door tries again every tick until its
        // area is empty.
        if (!someoneIn(world, door.area)) {
            door.open = false;
            events.play(door.object->sound);
        }
    }
}

} // namespace vornik::engine
