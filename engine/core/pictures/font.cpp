/*
 * Loads a TrueType face with stb_truetype, lays UTF-8 text out as glyphs at pen positions, and
 * measures or draws it. Load reads the whole file into a Face, which Fonts share. Scale comes from
 * the em square at pixelSize. width and draw both run LayOut, so the measured advance matches
 * where glyphs land. draw renders each glyph into a reused coverage buffer and blends it in,
 * clipped to the target.
 */
#include "engine/core/pictures/font.h"

#include "engine/core/pictures/blend.h"

#include <stb_truetype.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace vornik::pictures {

// Keeps the file bytes together with the stbtt_fontinfo that points into them, so the info never
// outlives its bytes.
struct Font::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

namespace {

constexpr char32_t kReplacement = 0xfffd;
// A TrueType file begins with a table of its tables this long; stb reads it without asking.
constexpr std::size_t kOffsetTableBytes = 12;

// The characters of UTF-8 text; a byte that starts no whole character is one replacement mark.
std::vector<char32_t> CodePoints(std::string_view utf8)
{
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = std::uint8_t(utf8[at]);
        // The lead byte gives the count of continuation bytes: 0xxxxxxx none, 110xxxxx one,
        // 1110xxxx two, 11110xxx three, anything else -1. For é, 0xC3 0xA9: 0xC3 >> 5 is 6, so one
        // extra, and 0x03 << 6 | 0x29 is 0xE9.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x06 ? 1 : (lead >> 4) == 0x0e ? 2 : (lead >> 3) == 0x1e ? 3 : -1;
        char32_t point = extra == 0 ? lead : extra == 1 ? lead & 0x1f : extra == 2 ? lead & 0x0f : lead & 0x07;
        // Every extra byte must lie inside the text and match 10xxxxxx, so text ending on a lone
        // 0xC3 gives one replacement mark.
        bool whole = extra >= 0 && at + std::size_t(extra) < utf8.size();
        for (int i = 1; whole && i <= extra; ++i) {
            const auto next = std::uint8_t(utf8[at + std::size_t(i)]);
            whole = (next & 0xc0) == 0x80;
            point = point << 6 | (next & 0x3f);
        }
        points.push_back(whole ? point : kReplacement);
        // A bad sequence consumes only its lead byte, so the bytes after it are read again as
        // leads.
        at += whole ? std::size_t(extra) + 1 : 1;
    }
    return points;
}

// A glyph of the text and where the pen stands when it is drawn.
struct Placed {
    int glyph = 0;
    float pen = 0;
};

struct Layout {
    std::vector<Placed> glyphs;
    float end = 0;
};

// Places each glyph at the running pen, in unrounded pixels: kerning with the glyph before is
// added first, its advance after, and end is the total.
Layout LayOut(const stbtt_fontinfo &info, std::string_view utf8, float scale)
{
    Layout layout;
    int previous = 0;
    for (const char32_t point : CodePoints(utf8)) {
        const int glyph = stbtt_FindGlyphIndex(&info, int(point));
        // The first glyph has nothing to kern with, and a glyph the face lacks (index 0) leaves
        // the next one unkerned.
        if (previous != 0)
            layout.end += float(stbtt_GetGlyphKernAdvance(&info, previous, glyph)) * scale;
        layout.glyphs.push_back({glyph, layout.end});
        int advance = 0;
        int leftBearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &leftBearing);
        layout.end += float(advance) * scale;
        previous = glyph;
    }
    return layout;
}

} // namespace

Font::Font(std::shared_ptr<const Face> face) : m_face(std::move(face)) {}

std::optional<Font> Font::Load(const std::filesystem::path &ttf)
{
    std::ifstream stream(ttf, std::ios::binary);
    if (!stream)
        return std::nullopt;
    auto face = std::make_shared<Face>();
    face->bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    // The file must hold at least the offset table, which stb reads without checking the length.
    if (stream.bad() || face->bytes.size() < kOffsetTableBytes)
        return std::nullopt;
    // Only the first face of a collection is used.
    const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
    if (offset < 0 || stbtt_InitFont(&face->info, face->bytes.data(), offset) == 0)
        return std::nullopt;
    return Font(std::move(face));
}

int Font::width(std::string_view utf8, int pixelSize) const
{
    const float scale = stbtt_ScaleForMappingEmToPixels(&m_face->info, float(pixelSize));
    return int(std::lround(LayOut(m_face->info, utf8, scale).end));
}

int Font::ascent(int pixelSize) const
{
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&m_face->info, &ascent, &descent, &lineGap);
    return int(std::ceil(float(ascent) * stbtt_ScaleForMappingEmToPixels(&m_face->info, float(pixelSize))));
}

void Font::draw(Picture &target, int x, int baseline, std::string_view utf8, int pixelSize, Pixel colour) const
{
    const stbtt_fontinfo &info = m_face->info;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, float(pixelSize));
    std::vector<unsigned char> coverage;
    for (const Placed &placed : LayOut(info, utf8, scale).glyphs) {
        // A pen of 12.3 draws at x + 12 + left, with stb shifting the glyph 0.3 pixel.
        const float whole = std::floor(placed.pen);
        const float shift = placed.pen - whole;
        int left = 0, top = 0, right = 0, bottom = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&info, placed.glyph, scale, scale, shift, 0, &left, &top, &right, &bottom);
        const int width = right - left;
        const int height = bottom - top;
        // Glyphs without ink, such as a space, are skipped; their advance is already counted.
        if (width <= 0 || height <= 0)
            continue;
        coverage.assign(std::size_t(width) * std::size_t(height), 0);
        stbtt_MakeGlyphBitmapSubpixel(&info, coverage.data(), width, height, width, scale, scale, shift, 0,
                                      placed.glyph);
        const int originX = x + int(whole) + left;
        const int originY = baseline + top;
        for (int row = 0; row < height; ++row) {
            const int y = originY + row;
            // Clipping is done per pixel, so text may start off the picture.
            if (y < 0 || y >= target.height)
                continue;
            Pixel *line = target.row(y);
            for (int column = 0; column < width; ++column) {
                const int at = originX + column;
                if (at >= 0 && at < target.width)
                    line[at] = Blend(line[at], colour, coverage[std::size_t(row) * std::size_t(width) + std::size_t(column)]);
            }
        }
    }
}

} // namespace vornik::pictures
