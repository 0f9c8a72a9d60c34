/*
 * Runs one game tick by calling each system in a fixed order.
 */
#include "engine/core/simulation/simulation.h"

#include "engine/core/simulation/doors.h"
#include "engine/core/simulation/enemies.h"
#include "engine/core/simulation/player_actions.h"
#include "engine/core/simulation/player_input.h"
#include "engine/core/simulation/tick_events.h"
#include "engine/core/simulation/triggers.h"
#include "engine/core/world/world.h"

namespace vornik::engine {

void Step(World &world, const PlayerInput &input, TickEvents &events)
{
    if (world.player.dead)
        return;
    // Sounds and video start before anything moves, so a clip triggered now stops the tick before
    // the player or enemies act.
    StartSounds(world, events);
    StartVideo(world, events);
    if (!events.video.empty())
        return;
    EaseHurt(world);
    // The crowd is sorted once, before MovePlayer and RunEnemies ask it for nearby enemies.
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
    // The tick count advances only on ticks that ran fully; the staggered enemy looks depend on
    // it.
    ++world.tick;
}

} // namespace vornik::engine
