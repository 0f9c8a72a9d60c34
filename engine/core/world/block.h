#pragma once

#include "engine/core/world/geometry.h"
#include "engine/core/world/units.h"

namespace vornik::engine {

struct ObjectDefinition;

// How long a door takes to slide open, or shut.
inline constexpr int kDoorSlideTicks = kTicksPerSecond / 2;

// A wall or a door: a solid textured rectangle from the floor to the ceiling. A door slides aside
// into the wall beside it (along its longer side, or along the walls it stands between); a door
// wholly open lets everything through and is not drawn. Until then nothing passes it, while rays
// pass its open part.
struct Block {
    Box area;
    const ObjectDefinition *object = nullptr;
    bool isDoor = false;
    bool open = false;         // slides open, or stands open, until it is time to shut
    int slidTicks = 0;         // how far it has slid aside: 0 shut, kDoorSlideTicks wholly open
    int closesInTicks = 0;     // once wholly open and free
    bool slidesAlongX = false; // aside to the left; otherwise up the map
    bool seen = false;         // has been in the player's view: the automap shows it

    bool isSolid() const { return slidTicks < kDoorSlideTicks; }
    // The part of the doorway the door still covers.
    Box standing() const;
    // How far the door's picture has moved aside with it, in world units.
    double slidDistance() const;
};

} // namespace vornik::engine
