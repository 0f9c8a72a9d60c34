#include "engine/core/render/screen_text.h"

#include <algorithm>

namespace vornik::engine {

namespace {

constexpr pictures::Pixel kDarkShadow = pictures::Rgb(0, 0, 0);
constexpr pictures::Pixel kLightShadow = pictures::Rgb(200, 200, 200);
// Text darker than this gets the light shadow, so black text still reads.
constexpr int kDarkText = 64;

// Halfway between the strongest and the weakest channel.
int lightness(pictures::Pixel colour)
{
    const int red = pictures::RedOf(colour);
    const int green = pictures::GreenOf(colour);
    const int blue = pictures::BlueOf(colour);
    return (std::max({red, green, blue}) + std::min({red, green, blue})) / 2;
}

} // namespace

pictures::Rect ScreenArea(const pictures::Picture &frame)
{
    return {0, 0, frame.width, frame.height};
}

int ScreenTextWidth(const Canvas &canvas, std::string_view utf8, int pixelSize)
{
    return canvas.font == nullptr ? 0 : canvas.font->width(utf8, pixelSize);
}

int ScreenTextAscent(const Canvas &canvas, int pixelSize)
{
    return canvas.font == nullptr ? 0 : canvas.font->ascent(pixelSize);
}

void DrawScreenText(Canvas &canvas, GridPoint baseline, std::string_view utf8, pictures::Pixel colour, int pixelSize)
{
    if (canvas.font == nullptr)
        return;
    const pictures::Pixel shadow = lightness(colour) < kDarkText ? kLightShadow : kDarkShadow;
    canvas.font->draw(canvas.frame, baseline.x + 1, baseline.y + 1, utf8, pixelSize, shadow);
    canvas.font->draw(canvas.frame, baseline.x, baseline.y, utf8, pixelSize, colour);
}

void DrawCentredScreenText(Canvas &canvas, GridPoint baselineMiddle, std::string_view utf8, pictures::Pixel colour,
                           int pixelSize)
{
    const int width = ScreenTextWidth(canvas, utf8, pixelSize);
    DrawScreenText(canvas, {baselineMiddle.x - width / 2, baselineMiddle.y}, utf8, colour, pixelSize);
}

} // namespace vornik::engine
