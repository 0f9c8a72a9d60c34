#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

namespace vornik::test {

// An animated GIF made by hand, each frame filled with one colour (up to four), so that a test
// can tell from any pixel which frame is shown.
QByteArray SolidFramesGif(const QList<QRgb> &frameColours, QSize size);

// A GIF of one-pixel frames on a logical screen of the size given: a few bytes a frame, yet every
// frame decodes at the whole screen's size (2000 × 2000 and 100 frames take 2 KB and 1.6 GB).
QByteArray PixelFramesGif(QSize screen, int frames);

} // namespace vornik::test
