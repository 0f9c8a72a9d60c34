#pragma once

namespace vornik::engine {

struct PlayerInput;
struct TickEvents;
struct World;

// Walks and turns; a wall, a closed door or an enemy stops the move along that axis only, so the
// player slides along walls.
void MovePlayer(World &world, const PlayerInput &input);

// Switches to a weapon the player owns.
void ChooseWeapon(World &world, const PlayerInput &input);
// While fire is held and the weapon is ready: one round, its sound, and a hit on the first enemy
// straight ahead before a wall.
void Shoot(World &world, const PlayerInput &input, TickEvents &events);

// Takes every item the player's body touches that can add something.
void TakePickups(World &world, TickEvents &events);

// Armour takes half of each hit while it lasts; the rest goes off the health. At no health the
// player dies and the map ends.
void HurtPlayer(World &world, int damage, TickEvents &events);
// The damage picture fades out in the ticks after a hit.
void EaseHurt(World &world);

} // namespace vornik::engine
