#pragma once

#include "engine/core/pictures/picture.h"

namespace vornik::pictures {

// `over` laid on `under` with its alpha scaled by coverage (0 to 255), in whole numbers so that
// every target gets the same pixel.
inline Pixel Blend(Pixel under, Pixel over, int coverage)
{
    const int a = (AlphaOf(over) * coverage + 127) / 255;
    if (a == 0)
        return under;
    if (a == 255)
        return over | 0xff000000;
    const int underA = AlphaOf(under);
    const int underShare = underA * (255 - a);
    const int total = a * 255 + underShare;     // the result's alpha times 255
    const auto channel = [&](int o, int u) { return (o * a * 255 + u * underShare + total / 2) / total; };
    return Rgb(channel(RedOf(over), RedOf(under)), channel(GreenOf(over), GreenOf(under)),
               channel(BlueOf(over), BlueOf(under)), (total + 127) / 255);
}

} // namespace vornik::pictures
