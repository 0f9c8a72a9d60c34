#pragma once

namespace vornik::engine {

struct PlayerInput;
struct TickEvents;
struct World;

// Advances the world by one tick: the player moves, shoots, uses doors and takes items, the
// enemies act, and zones, sound and video objects react. Nothing moves once the player is dead,
// nor in the tick a video starts: the game waits from that moment.
void Step(World &world, const PlayerInput &input, TickEvents &events);

} // namespace vornik::engine
