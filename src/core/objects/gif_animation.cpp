#include "core/objects/gif_animation.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/text/text_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace vornik {

namespace {

const QString kGifExtension = QStringLiteral("gif");

} // namespace

GifAnimation ReadGifAnimation(const QString &path)
{
    GifAnimation animation{.bytes = ReadFileBytes(path), .frames = {}};
    QBuffer buffer(&animation.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        animation.frames << frame;
    if (animation.frames.isEmpty())
        throw VornikError(messages::cannotOpenFile(path, reader.errorString()));
    return animation;
}

bool IsGifName(const QString &path)
{
    return QFileInfo(path).suffix().compare(kGifExtension, Qt::CaseInsensitive) == 0;
}

} // namespace vornik
