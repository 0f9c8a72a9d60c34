/*
 * Makes test pictures whose pixels follow a simple formula, and compares pictures whatever format
 * they are stored in.
 */
#include "support/picture_samples.h"

namespace vornik::test {

QImage Pattern(int width, int height, int seed)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 11 + seed) % 256, (x + y + seed) % 256));
    return picture;
}

QImage TranslucentPattern(int width, int height, int seed)
{
    QImage picture = Pattern(width, height, seed).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, (picture.pixel(x, y) & RGB_MASK) | (uint(128 + x % 128) << 24));
    return picture;
}

bool SamePixels(const QImage &actual, const QImage &expected)
{
    return actual.convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32);
}

} // namespace vornik::test
