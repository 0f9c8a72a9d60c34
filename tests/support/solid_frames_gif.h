#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

namespace vornik::test {

// An animated GIF made by hand, each frame filled with one colour (up to four), so that a test
// can tell from any pixel which frame is shown.
QByteArray SolidFramesGif(const QList<QRgb> &frameColours, QSize size);

} // namespace vornik::test
