#pragma once

#include "engine/core/pictures/picture.h"

#include <QImage>

namespace vornik::engine {

// An image of the toolkit as the game's pixels: the video clip's pictures.
pictures::Picture PictureOfImage(const QImage &image);

} // namespace vornik::engine
