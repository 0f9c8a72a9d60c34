#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

namespace vornik::test {

// A small Motion-JPEG AVI clip: a RIFF file with one video stream, its frames filled with the
// colour and numbered frame by frame, and an index. The media player opens and shows it with no
// display and no audio device.
QByteArray TinyAvi(QSize size, int frames, int framesPerSecond, QColor colour);

} // namespace vornik::test
