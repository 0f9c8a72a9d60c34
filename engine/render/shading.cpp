/*
 * Dims a shade linearly with distance from the eye: at 12 grid steps it keeps half, and from 18
 * steps on it stays at a quarter.
 */
#include "engine/render/shading.h"

#include "engine/world/units.h"

namespace vornik::engine {

namespace {

constexpr double kFogDistance = 24 * kGridStep;
constexpr double kDarkest = 0.25;

} // namespace

Shade ShadeAt(const Shade &light, double distance)
{
    const double clear = std::max(kDarkest, 1 - distance / kFogDistance);
    return {int(light.red * clear), int(light.green * clear), int(light.blue * clear)};
}

} // namespace vornik::engine
