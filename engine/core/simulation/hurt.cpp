#include "engine/core/simulation/player_actions.h"

#include "engine/core/assets/player_setup.h"
#include "engine/core/simulation/tick_events.h"
#include "engine/core/world/world.h"

#include <algorithm>
#include <cstdint>

namespace vornik::engine {

namespace {

// As long as the damage picture shows after a hit.
constexpr int kHurtTicks = 30;

} // namespace

void HurtPlayer(World &world, int damage, TickEvents &events)
{
    if (damage <= 0 || world.player.dead)
        return;
    PlayerStock &stock = world.player.stock;
    // Armour and health come from settings anyone can edit: armour below zero absorbs nothing, and
    // the health left is formed wide.
    const int absorbed = std::clamp(stock.armour, 0, damage / 2);
    stock.armour -= absorbed;
    stock.health = int(std::max<std::int64_t>(0, std::int64_t(stock.health) - (damage - absorbed)));
    world.player.hurtTicks = kHurtTicks;
    events.play(world.setup->damageSound);
    if (stock.health == 0) {
        world.player.dead = true;
        events.end(Outcome::PlayerDied);
    }
}

void EaseHurt(World &world)
{
    world.player.hurtTicks = std::max(0, world.player.hurtTicks - 1);
}

} // namespace vornik::engine
