#pragma once

#include "engine/core/world/geometry.h"

namespace vornik::engine {

struct PlayerState;

// The eye: where it stands, where it looks, and how the world projects onto a frame.
struct Camera {
    Point position;
    Point ahead;        // unit length
    Point plane;        // to the right, as long as half the view's width at distance 1
    double focal = 0;     // pixels per world unit at distance 1
    int width = 0;
    int height = 0;
    double horizon = 0;   // the row level with the eye

    // The ray through a column, scaled so that its length along "ahead" is 1.
    Point columnRay(int column) const;
};

// For a frame of so many pixels.
Camera CameraOf(const PlayerState &player, int width, int height);

} // namespace vornik::engine
