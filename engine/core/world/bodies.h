#pragma once

#include "engine/core/world/geometry.h"

namespace vornik::engine {

struct Enemy;
struct World;

// A body that moves (the player, an enemy) bumps into things with the middle half of its footprint,
// so it passes through a gap as wide as its footprint.
inline constexpr double kBodyShare = 0.5;
Box BodyAround(Point centre, Size footprint);
Box PlayerBody(const World &world);
Box EnemyBody(const Enemy &enemy);

} // namespace vornik::engine
