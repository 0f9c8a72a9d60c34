#include "core/objects/picture_limits.h"

#include "core/error/messages.h"

#include <QIODevice>
#include <QImageReader>

#include <algorithm>

namespace vornik {

namespace {

// Frames are decoded as 32-bit pixels.
constexpr qint64 kBytesPerPixel = 4;
// "GIF87a" or "GIF89a", then the logical screen's width and height, low byte first.
constexpr int kGifHeaderBytes = 10;
constexpr QByteArrayView kGifSignature = "GIF8";

// Every frame of a GIF is decoded at the size of its logical screen, which may be larger than
// the first frame that the reader's size tells.
QSize gifScreenSize(QIODevice *device)
{
    if (device == nullptr || device->isSequential())
        return {};
    const qint64 position = device->pos();
    const QByteArray header = device->seek(0) ? device->read(kGifHeaderBytes) : QByteArray();
    device->seek(position);
    if (header.size() < kGifHeaderBytes || !header.startsWith(kGifSignature))
        return {};
    const auto word = [&header](int at) { return int(uchar(header[at])) | int(uchar(header[at + 1])) << 8; };
    return QSize(word(6), word(8));
}

void weigh(const QString &path, QSize frameSize, qint64 frames, qint64 bytes)
{
    if (frameSize.width() > kLargestPictureSide || frameSize.height() > kLargestPictureSide
        || bytes > kLargestDecodedBytes)
        throw PictureTooLarge(messages::pictureTooLarge(path, frameSize, frames, kLargestPictureSide,
                                                        kLargestDecodedBytes >> 20));
}

} // namespace

QList<QImage> ReadFramesWithinLimits(QImageReader &reader, const QString &path, int mostFrames)
{
    QSize announced = reader.size();
    if (reader.format() == "gif")
        announced = announced.expandedTo(gifScreenSize(reader.device()));
    const qint64 frames = std::clamp(reader.imageCount(), 1, mostFrames);
    if (announced.isValid())
        weigh(path, announced, frames, qint64(announced.width()) * announced.height() * kBytesPerPixel * frames);
    // The reader itself refuses to make a frame larger than the largest allowed one.
    reader.setAllocationLimit(int((qint64(kLargestPictureSide) * kLargestPictureSide * kBytesPerPixel) >> 20));

    QList<QImage> decoded;
    qint64 bytes = 0;
    while (decoded.size() < mostFrames) {
        QImage frame = reader.read();
        if (frame.isNull())
            break;
        bytes += frame.sizeInBytes();
        weigh(path, frame.size(), decoded.size() + 1, bytes);
        decoded << std::move(frame);
    }
    return decoded;
}

} // namespace vornik
