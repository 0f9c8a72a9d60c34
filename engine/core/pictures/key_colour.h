#pragma once

#include "engine/core/pictures/picture.h"

#include <cstddef>

namespace vornik::pictures {

// An icon as the map and the screen show it: every pixel of the colour of its bottom-left pixel
// (whatever its alpha) becomes wholly transparent. The rows start at first, stride pixels apart,
// so that the editor's images take the same rule in place.
void ClearKeyColour(Pixel *first, int width, int height, std::ptrdiff_t stride);
void ClearKeyColour(Picture &picture);

} // namespace vornik::pictures
