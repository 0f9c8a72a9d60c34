#pragma once

namespace vornik::engine {

struct Enemy;
struct TickEvents;
struct World;

// Every living enemy looks for the player; once it has seen the player (or was shot) it walks
// towards where it saw them last and shoots whenever it sees them and is ready.
void RunEnemies(World &world, TickEvents &events);
// A hit wakes the enemy; at no health it dies and is gone.
void HurtEnemy(World &world, Enemy &enemy, int damage);

} // namespace vornik::engine
