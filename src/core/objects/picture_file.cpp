#include "core/objects/picture_file.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace vornik {

QImage ReadPicture(const QString &path, const char *format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VornikError(messages::cannotOpenFile(path, file.errorString()));
    QImageReader reader(&file, format);
    QImage picture = reader.read();
    if (picture.isNull())
        throw VornikError(messages::cannotOpenFile(path, reader.errorString()));
    return picture;
}

void WritePicture(const QImage &picture, const QString &path, const char *format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw VornikError(messages::cannotCreateFile(path, file.errorString()));
    QImageWriter writer(&file, format != nullptr ? QByteArray(format) : QFileInfo(path).suffix().toLower().toLatin1());
    if (!writer.write(picture)) {
        file.cancelWriting();
        throw VornikError(messages::cannotCreateFile(path, writer.errorString()));
    }
    if (!file.commit())
        throw VornikError(messages::cannotCreateFile(path, file.errorString()));
}

} // namespace vornik
