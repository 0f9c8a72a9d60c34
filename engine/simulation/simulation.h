#pragma once

namespace vornik::engine {

struct PlayerInput;
struct TickEvents;
struct World;

// Advances the world by one tick: the player moves, shoots, uses doors and takes items, the
// enemies act, and zones and sound objects react. Nothing moves once the player is dead.
void Step(World &world, const PlayerInput &input, TickEvents &events);

} // namespace vornik::engine
