/*
 * Copies a toolkit image into a game picture, converting it to 32-bit ARGB first so each scan line
 * holds pixels of the game's own layout.
 */
#include "engine/core/assets/toolkit_picture.h"

#include <algorithm>

namespace vornik::engine {

pictures::Picture PictureOfImage(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    pictures::Picture picture(argb.width(), argb.height());
    // Copied line by line through constScanLine, since the image's line stride need not match the
    // picture's rows.
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const pictures::Pixel *>(argb.constScanLine(y));
        std::copy(line, line + argb.width(), picture.row(y));
    }
    return picture;
}

} // namespace vornik::engine
