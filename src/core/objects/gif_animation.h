#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace vornik {

// An animated GIF as it was read: its bytes, which a save writes back unchanged (the frames cannot
// be written as GIF again), and its frames, each the whole picture as it shows at that step.
struct GifAnimation {
    QByteArray bytes;
    QList<QImage> frames;
};

// Reads every frame of the GIF. A file that cannot be read, or holds no picture, fails with
// "Cannot open file ..."; one whose frames together pass the limits of picture_limits.h, with
// PictureTooLarge before a frame is decoded.
GifAnimation ReadGifAnimation(const QString &path);

// Whether a picked picture is taken as an animated GIF: by the extension of its file name, in any
// case, so "Ходьба.GIF" and "a.b/x.gif" are GIFs and "a.gif/x.png" is not.
bool IsGifName(const QString &path);

} // namespace vornik
