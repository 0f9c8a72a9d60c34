#pragma once

#include "engine/core/simulation/hearing.h"

#include <string>
#include <vector>

namespace vornik::engine {

struct TickEvents;
struct World;

// Starts the sound of every audio object whose trigger came: at the map's start, or when the
// player or an enemy touches it. A sound plays once, or over and over when so set.
void StartSounds(World &world, TickEvents &events);
// A sound that plays over and over, and how it comes to the player.
struct LoopingSound {
    std::string file;
    Loudness heard;
};

// The sounds that play over and over since their trigger came and that the player can hear now,
// each file once, as its loudest source comes to the player: they fade as the player walks away and
// fall silent out of hearing.
std::vector<LoopingSound> LoopingSounds(const World &world);
// Shows the clip of the first video object whose trigger came, if it has one; the game waits while
// it plays. Each video object comes once a map visit.
void StartVideo(World &world, TickEvents &events);
// A zone the player walks into ends the map, or wins the game.
void CheckZones(const World &world, TickEvents &events);

} // namespace vornik::engine
