#pragma once

#include "engine/core/pictures/picture.h"

namespace vornik::pictures {

// The channels of `over`, of alpha a, and of `under`, which shows through with the share given;
// total is the result's alpha times 255.
inline Pixel Mixed(Pixel under, Pixel over, int a, int underShare, int total)
{
    const auto channel = [&](int o, int u) { return (o * a * 255 + u * underShare + total / 2) / total; };
    return Rgb(channel(RedOf(over), RedOf(under)), channel(GreenOf(over), GreenOf(under)),
               channel(BlueOf(over), BlueOf(under)), (total + 127) / 255);
}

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
    // Under an opaque pixel, as every pixel of a frame is, the sum is always the same: a division
    // by a constant is a multiplication, where a division by a variable costs as much as the
    // rest of the blend.
    if (underA == 255)
        return Mixed(under, over, a, 255 * (255 - a), 255 * 255);
    const int underShare = underA * (255 - a);
    return Mixed(under, over, a, underShare, a * 255 + underShare);
}

} // namespace vornik::pictures
