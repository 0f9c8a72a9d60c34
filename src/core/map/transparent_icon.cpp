/*
 * Makes a picture's key-colour pixels transparent: converts to ARGB32, lets ClearKeyColour rewrite
 * the pixels with the row stride given in pixels, then returns it premultiplied; a null icon gives
 * a null image.
 */
#include "core/map/transparent_icon.h"

#include "engine/core/pictures/key_colour.h"

namespace vornik {

QImage TransparentIcon(const QImage &icon)
{
    if (icon.isNull())
        return {};
    QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    pictures::ClearKeyColour(reinterpret_cast<pictures::Pixel *>(argb.bits()), argb.width(), argb.height(),
                             argb.bytesPerLine() / qsizetype(sizeof(pictures::Pixel)));
    return argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace vornik
