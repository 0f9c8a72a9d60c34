#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vornik::pictures {

// A pixel as 0xAARRGGBB, its colour not multiplied by its alpha.
using Pixel = std::uint32_t;

constexpr Pixel Rgb(int r, int g, int b, int a = 255)
{
    return Pixel(a & 0xff) << 24 | Pixel(r & 0xff) << 16 | Pixel(g & 0xff) << 8 | Pixel(b & 0xff);
}

constexpr int AlphaOf(Pixel p) { return int(p >> 24); }
constexpr int RedOf(Pixel p) { return int(p >> 16 & 0xff); }
constexpr int GreenOf(Pixel p) { return int(p >> 8 & 0xff); }
constexpr int BlueOf(Pixel p) { return int(p & 0xff); }

// Every fully transparent pixel a picture is read with is this one, whatever colour the file
// gave it: a pixel that does not show has no colour, so pictures read from different formats
// and decoders compare equal.
inline constexpr Pixel kTransparent = 0;

struct Picture {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;      // row after row, no gaps

    Picture() = default;
    Picture(int width, int height, Pixel fill = 0xff000000);

    bool isNull() const { return pixels.empty(); }
    Pixel *row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width); }
    const Pixel *row(int y) const { return pixels.data() + std::size_t(y) * std::size_t(width); }
    Pixel at(int x, int y) const { return row(y)[x]; }
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

} // namespace vornik::pictures
