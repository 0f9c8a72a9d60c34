#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/world/light_map.h"
#include "engine/core/world/units.h"


#include <algorithm>

namespace vornik::engine {

// How much of a spot's light is left at its distance from the eye: far things fade into the dark.
// A floor row lies at one distance, so it asks once for the whole row.
inline double ClearnessAt(double distance)
{
    constexpr double kFogDistance = 24 * kGridStep;
    constexpr double kDarkest = 0.25;
    return std::max(kDarkest, 1 - distance / kFogDistance);
}

inline Shade Dimmed(const Shade &light, double clearness)
{
    return {int(light.red * clearness), int(light.green * clearness), int(light.blue * clearness)};
}

// The light of a spot dimmed by its distance from the eye.
inline Shade ShadeAt(const Shade &light, double distance)
{
    return Dimmed(light, ClearnessAt(distance));
}

inline pictures::Pixel Shaded(pictures::Pixel texel, const Shade &shade)
{
    return pictures::Rgb(std::min(255, (pictures::RedOf(texel) * shade.red) >> 8),
                         std::min(255, (pictures::GreenOf(texel) * shade.green) >> 8),
                         std::min(255, (pictures::BlueOf(texel) * shade.blue) >> 8));
}

} // namespace vornik::engine
