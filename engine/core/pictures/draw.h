#pragma once

#include "engine/core/pictures/picture.h"

namespace vornik::pictures {

enum class Scaling {
    Nearest,    // each pixel takes the source pixel under its centre
    Smooth,     // enlarging blends the four nearest source pixels, shrinking averages those covered
};

// Paints the part of the area inside the target with the colour, blending when its alpha is
// below 255.
void Fill(Picture &target, Rect area, Pixel colour);
// Draws the whole source scaled to the area (what falls outside the target is left out), laid
// over the target by the source's alpha times the opacity (0 to 1).
void DrawPicture(Picture &target, Rect area, const Picture &source, Scaling scaling = Scaling::Smooth,
                 double opacity = 1.0);

} // namespace vornik::pictures
