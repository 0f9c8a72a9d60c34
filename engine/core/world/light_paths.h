#pragma once

#include "engine/core/world/block.h"
#include "engine/core/world/geometry.h"
#include "engine/core/world/light_map.h"

#include <vector>

namespace vornik::engine {

// The way light goes on a level: straight, stopped by the first wall. A spot inside a wall is where
// that wall's face takes its light, so it is lit when the light reaches the wall through the face
// next to the spot. Doors open and shut during play while the light is worked out once: it goes
// through them.
LightPath WallsStopLight(const std::vector<Block> &blocks, const Box &bounds);

} // namespace vornik::engine
