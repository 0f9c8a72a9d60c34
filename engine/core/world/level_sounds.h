#pragma once

#include "engine/core/world/level.h"

#include <string>
#include <vector>

namespace vornik::engine {

// Every sound file the level may play as it goes: its objects' sounds, the player's
// weapons' shots and the sound of being hurt (not the map's track nor the walking sound, which the
// media layer plays as they are).
std::vector<std::string> SoundsOf(const Level &level);

} // namespace vornik::engine
