/*
 * Turns where a sound is, seen from the listener, into a gain and a left-right pan.
 */
#include "engine/core/simulation/hearing.h"

#include "engine/core/world/units.h"

#include <algorithm>
#include <cmath>

namespace vornik::engine {

namespace {

constexpr double kFullLoudness = 2 * kGridStep;
constexpr double kSoundRange = 24 * kGridStep;

} // namespace

Loudness HearingOf(Point listener, double facing, Point source)
{
    const Point offset = source - listener;
    const double distance = std::hypot(offset.x(), offset.y());
    if (distance >= kSoundRange)
        return {0, 0};
    // Example: a source 13 grid steps away gets (24 - 13) / (24 - 2) = 0.5; anything within 2
    // steps gets 1.
    const double gain = std::min(1.0, (kSoundRange - distance) / (kSoundRange - kFullLoudness));
    if (distance == 0)
        return {gain, 0};
    // The listener's right, as the view's columns run.
    const Point right(-std::sin(facing), std::cos(facing));
    // The dot product over the distance is a cosine: a sound straight to the right pans to 1, one
    // straight ahead to 0.
    return {gain, Point::dotProduct(offset, right) / distance};
}

} // namespace vornik::engine
