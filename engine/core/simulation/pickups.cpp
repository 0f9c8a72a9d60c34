#include "engine/core/simulation/player_actions.h"

#include "engine/core/assets/object_definition.h"
#include "engine/core/assets/player_setup.h"
#include "engine/core/formats/names.h"
#include "engine/core/simulation/tick_events.h"
#include "engine/core/world/bodies.h"
#include "engine/core/world/world.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vornik::engine {

namespace {

// The weapon of the number when this game uses it; none otherwise.
const WeaponSetup *usedWeapon(const World &world, int number)
{
    if (number < 1 || number > formats::names::kWeaponCount || !world.setup->weapon(number).used)
        return nullptr;
    return &world.setup->weapon(number);
}

// The value with the amount added, never past the most (the sum is formed wide: the amounts come
// from settings anyone can edit and may be near the largest int).
int addUpTo(int value, int amount, int most)
{
    return int(std::min<std::int64_t>(most, std::int64_t(value) + amount));
}

// Gives what the item holds; false, and the item stays, when it would add nothing.
bool take(World &world, const ObjectDefinition &item)
{
    PlayerState &player = world.player;
    PlayerStock &stock = player.stock;
    switch (item.kind) {
    case ObjectKind::Health:
        if (item.amount <= 0 || stock.health >= player.maxHealth)
            return false;
        stock.health = addUpTo(stock.health, item.amount, player.maxHealth);
        return true;
    case ObjectKind::Armour:
        if (item.amount <= 0 || stock.armour == std::numeric_limits<int>::max())
            return false;
        stock.armour = addUpTo(stock.armour, item.amount, std::numeric_limits<int>::max());
        return true;
    case ObjectKind::Card:
        if (item.number <= player.cardLevel)
            return false;
        player.cardLevel = item.number;
        return true;
    case ObjectKind::Ammo: {
        const WeaponSetup *weapon = usedWeapon(world, item.number);
        if (weapon == nullptr || item.amount <= 0)
            return false;
        int &rounds = stock.roundsOf(item.number);
        if (rounds >= weapon->maxRounds)
            return false;
        rounds = addUpTo(rounds, item.amount, weapon->maxRounds);
        return true;
    }
    case ObjectKind::Weapon: {
        const WeaponSetup *weapon = usedWeapon(world, item.number);
        if (weapon == nullptr)
            return false;
        int &rounds = stock.roundsOf(item.number);
        if (stock.owns(item.number) && rounds >= weapon->maxRounds)
            return false;
        // A new weapon comes loaded and in hand.
        if (!stock.owns(item.number))
            stock.weapon = item.number;
        stock.owned.at(item.number - 1) = true;
        rounds = weapon->maxRounds;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void TakePickups(World &world, TickEvents &events)
{
    const Box body = PlayerBody(world);
    std::erase_if(world.pickups, [&](const Pickup &pickup) {
        if (!pickup.area.intersects(body) || !take(world, *pickup.object))
            return false;
        events.play(pickup.object->sound);
        return true;
    });
}

} // namespace vornik::engine
