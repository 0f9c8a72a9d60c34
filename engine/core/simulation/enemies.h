#pragma once

namespace vornik::engine {

struct Enemy;
struct TickEvents;
struct World;

// Every living enemy looks for the player ahead of it; once it has seen or heard the player (or was
// shot) it hunts them, round walls and closed doors, and shoots whenever it sees them and is ready.
// A dead enemy falls and stays as a body.
void RunEnemies(World &world, TickEvents &events);
// A hit makes the enemy flash and wakes it; at no health it dies.
void HurtEnemy(World &world, Enemy &enemy, int damage);
// The player's shot wakes every enemy within hearing, walls or not.
void HearShot(World &world);

// How likely an enemy's shot hits the player at the distance: sure up close, less and less farther.
double HitChance(double distance);

} // namespace vornik::engine
