/*
 * A non-positive side gives an empty picture, 0 by 0 with no pixels, so isNull holds.
 */
#include "engine/core/pictures/picture.h"

namespace vornik::pictures {

Picture::Picture(int width, int height, Pixel fill)
    : width(width > 0 && height > 0 ? width : 0)
    , height(width > 0 && height > 0 ? height : 0)
    , pixels(std::size_t(this->width) * std::size_t(this->height), fill)
{
}

} // namespace vornik::pictures
