/*
 * Reads an animated GIF from memory: the file's bytes are kept for writing back, and every frame
 * is decoded from a buffer over those same bytes, within the picture limits.
 */
#include "core/objects/gif_animation.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/objects/picture_limits.h"
#include "core/text/text_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <limits>

namespace vornik {

namespace {

const QString kGifExtension = QStringLiteral("gif");

} // namespace

GifAnimation ReadGifAnimation(const QString &path)
{
    GifAnimation animation{.bytes = ReadFileBytes(path), .frames = {}};
    // The buffer reads animation.bytes itself, so the frames come from exactly the bytes the
    // result returns.
    QBuffer buffer(&animation.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    // The int maximum sets no real frame cap, so only the limits can stop the read early.
    animation.frames = ReadFramesWithinLimits(reader, path, std::numeric_limits<int>::max());
    if (animation.frames.isEmpty())
        throw VornikError(messages::cannotOpenFile(path, reader.errorString()));
    return animation;
}

bool IsGifName(const QString &path)
{
    return QFileInfo(path).suffix().compare(kGifExtension, Qt::CaseInsensitive) == 0;
}

} // namespace vornik
