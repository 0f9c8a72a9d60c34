#pragma once

#include "core/error/vornik_error.h"

#include <QImage>
#include <QList>
#include <QString>

class QImageReader;

namespace vornik {

// A picture refused for what it would cost; the message names the file.
class PictureTooLarge : public VornikError {
public:
    using VornikError::VornikError;
};

// Decodes up to mostFrames frames of the reader's picture within the limits the game keeps for its
// pictures (engine/core/pictures/picture_limits.h), refused with the game's text. The sizes and
// the frame count its header announces are weighed first, so an oversized picture is refused
// before a frame is decoded; the frames as decoded are weighed again, since a header need not
// tell the truth.
// Throws PictureTooLarge; a picture that cannot be read gives fewer frames (none at worst).
QList<QImage> ReadFramesWithinLimits(QImageReader &reader, const QString &path, int mostFrames);

} // namespace vornik
