/*
 * Hands the player the items they touch. TakePickups removes from the world each pickup whose area
 * overlaps the player's body and whose take call succeeds, and plays its sound. Pickups that would
 * add nothing stay on the map for later.
 */
#include "engine/simulation/player_actions.h"

#include "engine/assets/object_definition.h"
#include "engine/assets/player_setup.h"
#include "engine/simulation/tick_events.h"
#include "engine/world/bodies.h"
#include "engine/world/world.h"

#include <algorithm>

namespace vornik::engine {

namespace {

// Weapon numbers run from 1 to kWeaponCount, while owned is indexed from 0, hence item.number − 1
// below.
bool isWeaponNumber(int number)
{
    return number >= 1 && number <= names::kWeaponCount;
}

// Gives what the item holds; false, and the item stays, when it would add nothing.
bool take(World &world, const ObjectDefinition &item)
{
    PlayerState &player = world.player;
    PlayerStock &stock = player.stock;
    switch (item.kind) {
    case ObjectKind::Health:
        if (stock.health >= player.maxHealth)
            return false;
        // At 90 of 100 health, a 25 item gives 100; at full health the item stays.
        stock.health = std::min(player.maxHealth, stock.health + item.amount);
        return true;
    case ObjectKind::Armour:
        stock.armour += item.amount;
        return true;
    case ObjectKind::Card:
        // A card never lowers the level: a level-1 card taken while holding level 3 keeps 3, yet
        // it is still used up.
        player.cardLevel = std::max(player.cardLevel, item.number);
        return true;
    case ObjectKind::Ammo: {
        if (!isWeaponNumber(item.number) || !world.setup->weapon(item.number).used)
            return false;
        const int most = world.setup->weapon(item.number).maxRounds;
        int &rounds = stock.roundsOf(item.number);
        if (rounds >= most)
            return false;
        rounds = std::min(most, rounds + item.amount);
        return true;
    }
    case ObjectKind::Weapon: {
        if (!isWeaponNumber(item.number) || !world.setup->weapon(item.number).used)
            return false;
        const int most = world.setup->weapon(item.number).maxRounds;
        int &rounds = stock.roundsOf(item.number);
        // An owned weapon that is already full is left lying; an owned one short of rounds is
        // refilled to maxRounds without changing the weapon in hand.
        if (stock.owns(item.number) && rounds >= most)
            return false;
        // A new weapon comes loaded and in hand.
        if (!stock.owns(item.number))
            stock.weapon = item.number;
        stock.owned.at(item.number - 1) = true;
        rounds = most;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void TakePickups(World &world, TickEvents &events)
{
    const QRectF body = PlayerBody(world);
    std::erase_if(world.pickups, [&](const Pickup &pickup) {
        if (!pickup.area.intersects(body) || !take(world, *pickup.object))
            return false;
        events.play(pickup.object->sound);
        return true;
    });
}

} // namespace vornik::engine
