/*
 * Helps tests of picture readers. BmpFile and BmpRows assemble bitmap files byte by byte, QtFrames
 * decodes bytes with Qt's image reader to give a reference, and PictureMismatch compares the
 * core's decoded picture with that reference pixel by pixel. Put16 and Put32 write integers low
 * byte first, the order every bitmap field uses.
 */
#include "support/picture_files.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>

namespace vornik::test {

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;

void Put16(QByteArray &bytes, quint32 value)
{
    // Low byte first: 0x1234 appends 0x34, then 0x12.
    bytes.append(char(value & 0xff));
    bytes.append(char(value >> 8 & 0xff));
}

void Put32(QByteArray &bytes, quint32 value)
{
    Put16(bytes, value & 0xffff);
    Put16(bytes, value >> 16);
}

} // namespace

QByteArray BmpFile::bytes() const
{
    QByteArray header;
    // The 12-byte header keeps only 16-bit width and height and has no compression, size or mask
    // fields.
    if (headerBytes == 12) {
        Put32(header, 12);
        Put16(header, quint32(width));
        Put16(header, quint32(height));
        Put16(header, 1);
        Put16(header, quint32(bits));
    } else {
        Put32(header, quint32(headerBytes));
        Put32(header, quint32(width));
        // A negative height marks rows stored top row first. For example, height 4 is written as
        // 0xFFFFFFFC.
        Put32(header, quint32(topDown ? -height : height));
        Put16(header, 1);
        Put16(header, quint32(bits));
        Put32(header, compression);
        // The image size field is the stored pixel bytes. Both resolutions are 2835 pixels a
        // metre, about 72 per inch.
        Put32(header, quint32(pixels.size()));
        Put32(header, 2835);
        Put32(header, 2835);
        Put32(header, quint32(palette.size()));
        Put32(header, 0);
        // Masks follow the 40 fixed bytes. For a longer header they fill its first mask slots, and
        // zeros pad the rest up to headerBytes; the max keeps an overlong header from giving a
        // negative count.
        for (const quint32 mask : masks)
            Put32(header, mask);
        if (headerBytes > kInfoHeaderBytes)
            header.append(QByteArray(std::max<qsizetype>(0, headerBytes - header.size()), '\0'));
    }
    // Palette entries run blue, green, red. The 12-byte header uses three-byte entries; the others
    // add a zero fourth byte.
    for (const QRgb colour : palette) {
        header.append(char(qBlue(colour)));
        header.append(char(qGreen(colour)));
        header.append(char(qRed(colour)));
        if (headerBytes != 12)
            header.append('\0');
    }
    QByteArray file("BM");
    // File size and pixel offset both count the 14-byte file header, the info header with masks
    // and palette. With a 40-byte header and two colours, pixels start at 14 + 40 + 8 = 62.
    Put32(file, quint32(kFileHeaderBytes + header.size() + pixels.size()));
    Put32(file, 0);
    Put32(file, quint32(kFileHeaderBytes + header.size()));
    return file + header + pixels;
}

QByteArray BmpRows(int width, int height, int bits, const std::function<quint32(int x, int y)> &value)
{
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        QByteArray row;
        // Narrow pixels fill each byte from its high bits. At 4 bits, x = 1 shifts by 8 - 4 - 4 =
        // 0 into the low nibble of byte 0.
        if (bits <= 8) {
            row.fill('\0', (width * bits + 7) / 8);
            for (int x = 0; x < width; ++x) {
                const int bit = x * bits;
                row[bit / 8] = char(uchar(row[bit / 8]) | value(x, y) << (8 - bits - bit % 8));
            }
        } else {
            // Wider pixels are written low byte first, bits / 8 bytes each.
            for (int x = 0; x < width; ++x)
                for (int byte = 0; byte < bits / 8; ++byte)
                    row.append(char(value(x, y) >> (8 * byte) & 0xff));
        }
        // Rows are padded to a multiple of four bytes: 3 pixels at 24 bits take 9 bytes and get 3
        // zeros.
        while (row.size() % 4 != 0)
            row.append('\0');
        rows += row;
    }
    return rows;
}

QList<QImage> QtFrames(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QList<QImage> frames;
    // Reading stops at the first null image, so bytes Qt cannot read give an empty list, and an
    // animation gives every frame.
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames << frame.convertToFormat(QImage::Format_ARGB32);
    return frames;
}

int ChannelDifference(QRgb one, QRgb other)
{
    return std::max({std::abs(qAlpha(one) - qAlpha(other)), std::abs(qRed(one) - qRed(other)),
                     std::abs(qGreen(one) - qGreen(other)), std::abs(qBlue(one) - qBlue(other))});
}

QString PictureMismatch(const pictures::Picture &ours, const QImage &theirs, int tolerance, int *largest)
{
    // A size difference is reported at once, without comparing pixels and without setting largest.
    if (ours.width != theirs.width() || ours.height != theirs.height())
        return QStringLiteral("size %1 × %2, Qt's %3 × %4")
            .arg(ours.width).arg(ours.height).arg(theirs.width()).arg(theirs.height());
    const QImage argb = theirs.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    QString first;
    for (int y = 0; y < ours.height; ++y) {
        for (int x = 0; x < ours.width; ++x) {
            const pictures::Pixel our = ours.at(x, y);
            const QRgb their = argb.pixel(x, y);
            int difference = 0;
            // Where Qt sees full transparency, only the core's transparent value matches. Anything
            // else scores 256, above any channel difference, so it fails every tolerance below
            // 256.
            if (qAlpha(their) == 0) {
                difference = our == pictures::kTransparent ? 0 : 256;
            } else {
                difference = ChannelDifference(our, their);
            }
            worst = std::max(worst, difference);
            // Only the first offending pixel is described, as 8 hex digits, but the scan goes on
            // so that worst covers every pixel.
            if (difference > tolerance && first.isEmpty())
                first = QStringLiteral("pixel (%1, %2) is %3, Qt's %4")
                            .arg(x).arg(y).arg(our, 8, 16, QChar(u'0')).arg(their, 8, 16, QChar(u'0'));
        }
    }
    if (largest != nullptr)
        *largest = worst;
    return first;
}

} // namespace vornik::test
