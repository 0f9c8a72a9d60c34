#include "engine/core/world/ray_box.h"

#include <algorithm>
#include <limits>

namespace vornik::engine {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Slab {
    double enter;
    double exit;
};

// The ray's stretch between two parallel lines.
Slab slab(double origin, double direction, double low, double high)
{
    if (direction == 0)
        return origin > low && origin < high ? Slab{-kInfinity, kInfinity} : Slab{kInfinity, -kInfinity};
    const double a = (low - origin) / direction;
    const double b = (high - origin) / direction;
    return a < b ? Slab{a, b} : Slab{b, a};
}

} // namespace

RaySpan RaySpanInBox(const Box &box, Point origin, Point direction)
{
    const Slab x = slab(origin.x(), direction.x(), box.left(), box.right());
    const Slab y = slab(origin.y(), direction.y(), box.top(), box.bottom());
    return {std::max(x.enter, y.enter), std::min(x.exit, y.exit), x.enter >= y.enter};
}

std::optional<BoxEntry> RayEntersBox(const Box &box, Point origin, Point direction)
{
    const RaySpan span = RaySpanInBox(box, origin, direction);
    if (span.enter >= span.exit || span.enter < 0)
        return std::nullopt;
    const Point at = origin + direction * span.enter;
    // Through a vertical face the viewer's right runs along y, through a horizontal face along x;
    // which end is the left depends on the side the ray comes from.
    if (span.throughVerticalFace)
        return BoxEntry{span.enter, direction.x() > 0 ? at.y() - box.top() : box.bottom() - at.y(), true};
    return BoxEntry{span.enter, direction.y() > 0 ? box.right() - at.x() : at.x() - box.left(), false};
}

} // namespace vornik::engine
