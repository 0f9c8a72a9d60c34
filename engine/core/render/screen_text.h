#pragma once

#include "engine/core/pictures/font.h"
#include "engine/core/pictures/picture.h"
#include "engine/core/world/geometry.h"

#include <string_view>

namespace vornik::engine {

// Where the screens draw: the frame's pixels, and the game's font for the text on them. Without
// the font (its file could not be read) the screens are drawn without their text.
struct Canvas {
    pictures::Picture &frame;
    const pictures::Font *font;
};

// The whole frame, as the screens lay themselves out on it.
pictures::Rect ScreenArea(const pictures::Picture &frame);

// How far the UTF-8 text advances in the game's font; nothing without the font.
int ScreenTextWidth(const Canvas &canvas, std::string_view utf8, int pixelSize);
// How far the font's tallest letters rise above the baseline; nothing without the font.
int ScreenTextAscent(const Canvas &canvas, int pixelSize);

// Text over the game picture in the game's bold font, with a dark shadow a pixel down and right so
// it reads on any background.
void DrawScreenText(Canvas &canvas, GridPoint baseline, std::string_view utf8, pictures::Pixel colour, int pixelSize);
// The same text with the middle of its baseline at the point.
void DrawCentredScreenText(Canvas &canvas, GridPoint baselineMiddle, std::string_view utf8, pictures::Pixel colour,
                           int pixelSize);

} // namespace vornik::engine
