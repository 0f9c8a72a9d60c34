#pragma once

#include "engine/core/world/geometry.h"

namespace vornik::engine {

// How a sound comes to the player's ears.
struct Loudness {
    double gain = 1;   // 1 as loud as the file, 0 not heard
    double pan = 0;    // -1 all on the left, 1 all on the right
};

// A sound from the source as heard by a listener looking along the angle: full up close, fading
// evenly to nothing at its range, and to the side it comes from.
Loudness HearingOf(Point listener, double facing, Point source);

} // namespace vornik::engine
