#include "core/objects/picture_limits.h"

#include "engine/core/pictures/picture_limits.h"

#include <QIODevice>
#include <QImageReader>

#include <algorithm>

namespace vornik {

namespace {

using pictures::kBytesPerPixel;
using pictures::kLargestPictureSide;
// The bytes that tell a GIF's logical screen.
constexpr int kGifHeaderBytes = 10;

// Every frame of a GIF is decoded at the size of its logical screen, which may be larger than
// the first frame that the reader's size tells.
QSize gifScreenSize(QIODevice *device)
{
    if (device == nullptr || device->isSequential())
        return {};
    const qint64 position = device->pos();
    const QByteArray header = device->seek(0) ? device->read(kGifHeaderBytes) : QByteArray();
    device->seek(position);
    const std::optional<pictures::FrameSize> screen = pictures::GifScreenSize(
        std::span(reinterpret_cast<const std::uint8_t *>(header.constData()), std::size_t(header.size())));
    return screen ? QSize(screen->width, screen->height) : QSize();
}

void weigh(const QString &path, QSize frameSize, qint64 frames, qint64 bytes)
{
    const std::optional<std::string> refusal = pictures::RefusalBeyondLimits(
        path.toStdString(), {frameSize.width(), frameSize.height()}, frames, bytes);
    if (refusal)
        throw PictureTooLarge(QString::fromStdString(*refusal));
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
