/*
 * Makes a keyed icon's background transparent by comparing only colour bits, so alpha never
 * matters.
 */
#include "engine/core/pictures/key_colour.h"

namespace vornik::pictures {

void ClearKeyColour(Pixel *first, int width, int height, std::ptrdiff_t stride)
{
    if (width <= 0 || height <= 0)
        return;
    constexpr Pixel kColourBits = 0x00FFFFFF;
    // The key is read before the loop, which clears the bottom-left pixel too.
    const Pixel key = first[(height - 1) * stride] & kColourBits;
    for (int y = 0; y < height; ++y) {
        Pixel *row = first + y * stride;
        for (int x = 0; x < width; ++x) {
            if ((row[x] & kColourBits) == key)
                row[x] = kTransparent;
        }
    }
}

void ClearKeyColour(Picture &picture)
{
    // A Picture's rows have no gaps, so its stride is its width.
    ClearKeyColour(picture.pixels.data(), picture.width, picture.height, picture.width);
}

} // namespace vornik::pictures
