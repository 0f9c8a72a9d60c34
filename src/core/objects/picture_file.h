#pragma once

#include <QImage>
#include <QString>

namespace vornik {

// Pictures of the object folder. A picture is read by what its bytes hold unless a format is
// named; a failure names the file and the reason ("Cannot open file ..."). A picture larger than
// the limits of picture_limits.h is refused with PictureTooLarge before it is decoded.
QImage ReadPicture(const QString &path, const char *format = nullptr);

// Writes the picture in the format given (or the one its name's extension names), replacing the
// file only once the whole picture is written. A picture the format cannot take reports "Cannot
// create file ..."; a write that fails reports as WriteFileBytes does, the old file kept.
void WritePicture(const QImage &picture, const QString &path, const char *format = nullptr);

} // namespace vornik
