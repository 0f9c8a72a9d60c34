/*
 * Runs one game tick as a fixed order of steps on the shared world, writing what the window must
 * show or play into the events.
 */
#include "engine/simulation/simulation.h"

#include "engine/simulation/doors.h"
#include "engine/simulation/enemies.h"
#include "engine/simulation/player_actions.h"
#include "engine/simulation/player_input.h"
#include "engine/simulation/tick_events.h"
#include "engine/simulation/triggers.h"
#include "engine/world/world.h"

namespace vornik::engine {

void Step(World &world, const PlayerInput &input, TickEvents &events)
{
    if (world.player.dead)
        return;
    StartSounds(world, events);
    StartVideo(world, events);
    // While events holds a video, the rest of the tick is skipped and world.tick does not advance.
    if (!events.video.isEmpty())
        return;
    EaseHurt(world);
    world.crowd.sort(world.enemies, world.bounds);
    MovePlayer(world, input);
    ChooseWeapon(world, input);
    Shoot(world, input, events);
    if (input.use)
        UseDoor(world, events);
    MoveDoors(world, events);
    TakePickups(world, events);
    RunEnemies(world, events);
    CheckZones(world, events);
    ++world.tick;
}

} // namespace vornik::engine
