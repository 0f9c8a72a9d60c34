#pragma once

#include "engine/world/light_map.h"

#include <QRgb>

#include <algorithm>

namespace vornik::engine {

// The light of a spot dimmed by its distance from the eye: far things fade into the dark.
Shade ShadeAt(const Shade &light, double distance);

inline QRgb Shaded(QRgb texel, const Shade &shade)
{
    return qRgb(std::min(255, (qRed(texel) * shade.red) >> 8), std::min(255, (qGreen(texel) * shade.green) >> 8),
                std::min(255, (qBlue(texel) * shade.blue) >> 8));
}

} // namespace vornik::engine
