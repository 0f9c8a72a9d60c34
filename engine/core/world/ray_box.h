#pragma once

#include "engine/core/world/geometry.h"

#include <optional>

namespace vornik::engine {

// The stretch of a ray (origin + t * direction) that lies inside a box: empty when enter >= exit.
struct RaySpan {
    double enter;
    double exit;
    bool throughVerticalFace;   // whether it enters through the left or right face
};
RaySpan RaySpanInBox(const Box &box, Point origin, Point direction);

// Where a ray enters a box from outside.
struct BoxEntry {
    double distance;   // in lengths of the ray's direction
    double along;      // on the face it went through, from that face's left end as the ray sees it
    bool throughVerticalFace;
};

// Nothing when the ray misses the box, has it behind, or starts inside it.
std::optional<BoxEntry> RayEntersBox(const Box &box, Point origin, Point direction);

} // namespace vornik::engine
