/*
 * Builds a Motion-JPEG AVI in memory. Each frame is a JPEG from JpegFrame, and the headers
 * describe one video stream at the given rate and size. The frames go into a "movi" list, followed
 * by an "idx1" index whose entries point back into that list. Chunk writes every RIFF piece with a
 * four-character id, a little-endian size and padding to an even length, and List nests pieces
 * under a type. Header fields that depend on frame sizes use the largest encoded JPEG, so every
 * frame is encoded before any header is written.
 */
#include "support/tiny_avi.h"

#include <QBuffer>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QtEndian>

namespace vornik::test {

namespace {

// AVI flags: the main header says an index follows, every frame is a key frame.
constexpr quint32 kHasIndex = 0x10;
// Same value as kHasIndex, but it is a flag of each index entry rather than of the main header.
constexpr quint32 kKeyFrame = 0x10;

void Put32(QByteArray &bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

void Put16(QByteArray &bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

QByteArray Chunk(const char *id, const QByteArray &body)
{
    QByteArray chunk(id, 4);
    Put32(chunk, quint32(body.size()));
    chunk += body;
    // The size field keeps the odd length while the body gains a zero byte, so a 5-byte body makes
    // a 14-byte chunk.
    if (body.size() % 2 != 0)
        chunk += '\0';
    return chunk;
}

QByteArray List(const char *type, const QByteArray &body)
{
    // The type word counts in the list's size.
    return Chunk("LIST", QByteArray(type, 4) + body);
}

QByteArray JpegFrame(QSize size, QColor colour, int number)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter painter(&picture);
    // A four-pixel white stripe at x = number mod width makes each frame differ from its
    // neighbours. At width 64, frame 70 has the stripe at x 6.
    painter.fillRect(QRect(QPoint(number % size.width(), 0), QSize(4, size.height())), Qt::white);
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return jpeg;
}

} // namespace

QByteArray TinyAvi(QSize size, int frames, int framesPerSecond, QColor colour)
{
    QList<QByteArray> jpegs;
    quint32 largest = 0;
    for (int n = 0; n < frames; ++n) {
        jpegs << JpegFrame(size, colour, n);
        largest = qMax(largest, quint32(jpegs.last().size()));
    }
    const auto width = quint32(size.width());
    const auto height = quint32(size.height());

    QByteArray mainHeader;
    // Integer division, so 30 frames a second gives 33333.
    Put32(mainHeader, quint32(1000000 / framesPerSecond)); // microseconds per frame
    // With a largest frame of 2000 bytes at 25 frames a second, this is 50000.
    Put32(mainHeader, largest * quint32(framesPerSecond)); // bytes per second at most
    Put32(mainHeader, 0);                                  // padding granularity
    Put32(mainHeader, kHasIndex);
    Put32(mainHeader, quint32(frames));
    Put32(mainHeader, 0); // initial frames
    Put32(mainHeader, 1); // streams
    Put32(mainHeader, largest);
    Put32(mainHeader, width);
    Put32(mainHeader, height);
    for (int reserved = 0; reserved < 4; ++reserved)
        Put32(mainHeader, 0);

    QByteArray streamHeader("vidsMJPG", 8);
    Put32(streamHeader, 0); // flags
    Put16(streamHeader, 0); // priority
    Put16(streamHeader, 0); // language
    Put32(streamHeader, 0); // initial frames
    Put32(streamHeader, 1); // scale
    Put32(streamHeader, quint32(framesPerSecond)); // rate: frames per second is rate / scale
    Put32(streamHeader, 0); // start
    Put32(streamHeader, quint32(frames));
    Put32(streamHeader, largest);
    Put32(streamHeader, 0xFFFFFFFF); // quality: the default
    Put32(streamHeader, 0);          // sample size: frames differ in size
    Put16(streamHeader, 0);
    Put16(streamHeader, 0);
    Put16(streamHeader, quint16(width));
    Put16(streamHeader, quint16(height));

    QByteArray format; // BITMAPINFOHEADER
    Put32(format, 40);
    Put32(format, width);
    Put32(format, height);
    Put16(format, 1);  // planes
    Put16(format, 24); // bits per pixel
    format += QByteArray("MJPG", 4);
    // The size of one uncompressed 24-bit frame: 64 × 48 gives 9216.
    Put32(format, width * height * 3);
    for (int unused = 0; unused < 4; ++unused)
        Put32(format, 0);

    const QByteArray headers =
        List("hdrl", Chunk("avih", mainHeader) + List("strl", Chunk("strh", streamHeader) + Chunk("strf", format)));

    QByteArray movie;
    QByteArray index;
    for (const QByteArray &jpeg : std::as_const(jpegs)) {
        // Index offsets count from the "movi" type word.
        index += QByteArray("00dc", 4);
        Put32(index, kKeyFrame);
        // The movi data starts four bytes after the type word. With a first JPEG of 1001 bytes,
        // padded into a 1010-byte chunk, the second frame's offset is 1014.
        Put32(index, quint32(4 + movie.size()));
        Put32(index, quint32(jpeg.size()));
        movie += Chunk("00dc", jpeg);
    }

    return Chunk("RIFF", QByteArray("AVI ", 4) + headers + List("movi", movie) + Chunk("idx1", index));
}

} // namespace vornik::test
