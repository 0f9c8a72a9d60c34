#pragma once

#include "engine/core/pictures/picture.h"

#include <QImage>

namespace vornik::engine {

// An image decoded by the toolkit as the game's pixels: the video clip's pictures, and the
// project's pictures until the game decodes them itself.
pictures::Picture PictureOfImage(const QImage &image);

} // namespace vornik::engine
