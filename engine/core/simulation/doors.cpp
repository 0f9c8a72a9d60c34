/*
 * Opens the door the player faces and runs the slide and close timers of every door each tick.
 * UseDoor checks the player's card level against the door object's number, then marks the door
 * open with a fresh countdown. MoveDoors slides an open door over kDoorSlideTicks and holds it
 * while someoneIn finds a body in its area. It then counts closesInTicks down and shuts the door.
 * Each Block's slidTicks and closesInTicks are shared between the two.
 */
#include "engine/core/simulation/doors.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/object_definition.h"
#include "engine/core/simulation/tick_events.h"
#include "engine/core/world/bodies.h"
#include "engine/core/world/door_ahead.h"
#include "engine/core/world/units.h"
#include "engine/core/world/world.h"

#include <algorithm>

namespace vornik::engine {

namespace {

// How long a door stands open once nobody is in its way.
constexpr int kOpenTicks = 5 * kTicksPerSecond;

// Dead enemies are skipped, so a body lying in the doorway does not hold the door open.
bool someoneIn(const World &world, const Box &area)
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
    Block *door = DoorAhead(world);
    // A door that is already open is left alone, so using it again does not restart its countdown.
    if (door == nullptr || door->open)
        return;
    const int level = door->object->number;
    if (world.player.cardLevel < level) {
        events.messages.push_back(messages::doorNeedsCard(level));
        return;
    }
    door->open = true;
    door->closesInTicks = kOpenTicks;
    events.play(door->object->sound);
}

void MoveDoors(World &world, TickEvents &events)
{
    for (const int index : world.doors) {
        Block &door = world.blocks[index];
        if (!door.open) {
            door.slidTicks = std::max(0, door.slidTicks - 1);
            continue;
        }
        // The countdown only starts once slidTicks reaches kDoorSlideTicks.
        if (door.slidTicks < kDoorSlideTicks) {
            ++door.slidTicks;
            continue;
        }
        // The time counts from when the doorway is free.
        if (someoneIn(world, door.area)) {
            door.closesInTicks = kOpenTicks;
            continue;
        }
        if (--door.closesInTicks > 0)
            continue;
        door.open = false;
        events.play(door.object->sound);
    }
}

} // namespace vornik::engine
