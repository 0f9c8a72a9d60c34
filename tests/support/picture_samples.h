#pragma once

#include <QImage>

namespace vornik::test {

// A picture whose every pixel differs from its neighbours, so a lost or moved pixel shows; the
// seed tells pictures of the same size apart.
QImage Pattern(int width, int height, int seed);

// The same with an alpha channel that changes along each row, for formats that must keep it.
QImage TranslucentPattern(int width, int height, int seed);

// Whether the two pictures hold the same pixels, whatever their formats.
bool SamePixels(const QImage &actual, const QImage &expected);

} // namespace vornik::test
