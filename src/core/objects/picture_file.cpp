/*
 * Reads the first frame of a picture through the frame limits, and writes a picture by encoding it
 * into memory first, so a format that refuses the picture leaves the file on disk untouched.
 */
#include "core/objects/picture_file.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/objects/picture_limits.h"
#include "core/text/text_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace vornik {

QImage ReadPicture(const QString &path, const char *format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VornikError(messages::cannotOpenFile(path, file.errorString()));
    QImageReader reader(&file, format);
    // Only the first frame is wanted, so a cap of 1 limits both the weighing and the decoding to
    // one frame.
    const QList<QImage> frames = ReadFramesWithinLimits(reader, path, 1);
    if (frames.isEmpty())
        throw VornikError(messages::cannotOpenFile(path, reader.errorString()));
    return frames.constFirst();
}

void WritePicture(const QImage &picture, const QString &path, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // With no format given, the lowered extension picks it: "a.PNG" is written as png.
    QImageWriter writer(&buffer, format != nullptr ? QByteArray(format) : QFileInfo(path).suffix().toLower().toLatin1());
    if (!writer.write(picture))
        throw VornikError(messages::cannotCreateFile(path, writer.errorString()));
    // Reached only after the encoding succeeded.
    WriteFileBytes(path, bytes);
}

} // namespace vornik
