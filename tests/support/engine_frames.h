#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"

#include <QImage>

namespace vornik::test {

// The game's frame as an image of the toolkit, to look at its pixels and compare it whole.
inline QImage ImageOf(const pictures::Picture &picture)
{
    return QImage(reinterpret_cast<const uchar *>(picture.pixels.data()), picture.width, picture.height,
                  picture.width * int(sizeof(pictures::Pixel)), QImage::Format_RGB32)
        .copy();
}

// Draws the session's current screen into the frame, as the window shows it.
inline void Render(const engine::GameSession &session, QImage &frame)
{
    pictures::Picture picture(engine::kScreenWidth, engine::kScreenHeight);
    session.render(picture);
    frame = ImageOf(picture);
}

} // namespace vornik::test
