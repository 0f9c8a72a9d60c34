#pragma once

#include "core/error/vornik_error.h"

#include <QImage>
#include <QList>
#include <QString>

class QImageReader;

namespace vornik {

// What a picture of a project may cost once decoded: a few bytes of a crafted file can announce
// frames of any size and any number of them. The editor and the game both read through here.
inline constexpr int kLargestPictureSide = 4096;
inline constexpr qint64 kLargestDecodedBytes = qint64(256) << 20;   // all frames together

// A picture refused for what it would cost; the message names the file.
class PictureTooLarge : public VornikError {
public:
    using VornikError::VornikError;
};

// Decodes up to mostFrames frames of the reader's picture. The sizes and the frame count its
// header announces are weighed first, so an oversized picture is refused before a frame is
// decoded; the frames as decoded are weighed again, since a header need not tell the truth.
// Throws PictureTooLarge; a picture that cannot be read gives fewer frames (none at worst).
QList<QImage> ReadFramesWithinLimits(QImageReader &reader, const QString &path, int mostFrames);

} // namespace vornik
