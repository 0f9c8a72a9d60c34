#pragma once

#include "engine/core/pictures/picture.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

#include <functional>

namespace vornik::test {

// stb_image and Qt's libjpeg round the inverse transform and the colour upsampling each their own
// way: a JPEG's channels may differ by this many levels, every other format's not at all.
inline constexpr int kJpegTolerance = 3;

// The largest difference between the two colours in any channel, alpha included.
int ChannelDifference(QRgb one, QRgb other);

// A Windows bitmap put together field by field, so that a test can make every kind the readers
// meet, including those no writer at hand makes (run-length encoded, 16-bit, top-down).
struct BmpFile {
    int width = 0, height = 0, bits = 24;
    quint32 compression = 0;        // 0 none, 1 RLE8, 2 RLE4, 3 colour masks, 6 with alpha
    int headerBytes = 40;           // 12 (the oldest header), 40, 56, 108 or 124
    bool topDown = false;
    QList<QRgb> palette = {};
    QList<quint32> masks = {};      // red, green, blue (, alpha): after a 40-byte header or inside a longer one
    QByteArray pixels = {};         // as stored, row after row

    QByteArray bytes() const;
};

// Rows of pixel values packed at `bits` a pixel, low byte first, each row padded to four bytes.
QByteArray BmpRows(int width, int height, int bits, const std::function<quint32(int x, int y)> &value);

// Every frame Qt reads from the bytes, as 32-bit pixels with alpha.
QList<QImage> QtFrames(const QByteArray &bytes);

// Where the core's picture differs from Qt's: the first pixel that differs by more than
// `tolerance` levels in a channel, or where a pixel Qt reads as fully transparent is not the core's
// one transparent pixel (0). Empty when they agree; `largest` gets the largest difference seen.
QString PictureMismatch(const pictures::Picture &ours, const QImage &theirs, int tolerance, int *largest = nullptr);

} // namespace vornik::test
