/*
 * Picks the weapon and fires it. Shoot counts down the reload and firing timers, spends a round
 * and plays its sound, then wakes enemies in hearing through HearShot. It then casts one ray
 * ahead, and the nearest living enemy whose footprint the ray enters before the first wall takes
 * the weapon's damage.
 */
#include "engine/core/simulation/player_actions.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/object_definition.h"
#include "engine/core/assets/player_setup.h"
#include "engine/core/formats/names.h"
#include "engine/core/simulation/enemies.h"
#include "engine/core/simulation/player_input.h"
#include "engine/core/simulation/tick_events.h"
#include "engine/core/world/ray_box.h"
#include "engine/core/world/units.h"
#include "engine/core/world/world.h"

#include <algorithm>
#include <cmath>

namespace vornik::engine {

namespace {

// How long the firing picture shows, at most.
constexpr int kFiringTicks = 12;
// An empty weapon says so once for every press of this length.
constexpr int kEmptyPauseTicks = kTicksPerSecond / 2;

} // namespace

void ChooseWeapon(World &world, const PlayerInput &input)
{
    PlayerStock &stock = world.player.stock;
    if (input.weapon >= 1 && input.weapon <= formats::names::kWeaponCount && stock.owns(input.weapon))
        stock.weapon = input.weapon;
}

void Shoot(World &world, const PlayerInput &input, TickEvents &events)
{
    PlayerState &player = world.player;
    // The timers run down every tick, before the early returns, whether or not fire is held.
    player.reloadTicks = std::max(0, player.reloadTicks - 1);
    player.firingTicks = std::max(0, player.firingTicks - 1);
    const int weapon = player.stock.weapon;
    // Weapon 0 means nothing is in hand.
    if (!input.fire || player.reloadTicks > 0 || weapon == 0)
        return;
    int &rounds = player.stock.roundsOf(weapon);
    if (rounds <= 0) {
        events.messages.push_back(messages::noRounds());
        // Holding fire on an empty weapon repeats the message once every half second, as
        // reloadTicks blocks the next try.
        player.reloadTicks = kEmptyPauseTicks;
        return;
    }
    const WeaponSetup &setup = world.setup->weapon(weapon);
    --rounds;
    // A pause of zero or less from the settings still leaves at least one tick between shots.
    player.reloadTicks = std::max(1, setup.pauseTicks);
    // The firing picture lasts no longer than the pause: a pause of 30 ticks shows it for 12, a
    // pause of 5 for 5.
    player.firingTicks = std::min(kFiringTicks, player.reloadTicks);
    events.play(setup.sound);
    HearShot(world);

    const Point ahead(std::cos(player.angle), std::sin(player.angle));
    // The diagonal of the map's bounds is the longest straight line inside it, so the ray can
    // reach any enemy on the map.
    const double reach = std::hypot(world.bounds.width(), world.bounds.height());
    const RayHit wall = world.grid.cast(world.blocks, player.position, ahead, reach);
    Enemy *target = nullptr;
    // Without a wall hit, only enemies within reach count.
    double nearest = wall.hit ? wall.distance : reach;
    for (Enemy &enemy : world.enemies) {
        if (enemy.health <= 0)
            continue;
        // The hit box is the object's footprint centred on the enemy.
        const Box drawn(enemy.centre - Point(enemy.object->footprint.width(), enemy.object->footprint.height()) / 2,
                           enemy.object->footprint);
        const std::optional<BoxEntry> hit = RayEntersBox(drawn, player.position, ahead);
        if (hit && hit->distance < nearest) {
            nearest = hit->distance;
            target = &enemy;
        }
    }
    if (target != nullptr)
        HurtEnemy(world, *target, setup.damage);
}

} // namespace vornik::engine
