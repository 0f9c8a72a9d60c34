#pragma once

#include "engine/core/pictures/picture.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace vornik::pictures {

// The game's font file, which the build copies into "Система" beside the engine.
inline constexpr std::string_view kGameFontFile = VORNIK_GAME_FONT;

// A TrueType face, drawn by the same rasteriser with the same rounding on every target, so text
// shows the same pixels everywhere. Sizes are the em square in pixels; text is UTF-8, and a
// character the face lacks shows as its missing-glyph box.
class Font {
public:
    // Nothing when the file cannot be read or holds no TrueType face.
    static std::optional<Font> Load(const std::filesystem::path &ttf);

    // How far the text advances, kerning included, rounded to whole pixels.
    int width(std::string_view utf8, int pixelSize) const;
    // How far the tallest letters rise above the baseline, rounded up.
    int ascent(int pixelSize) const;
    // Draws the text from x along the baseline, blending its edges; its alpha scales the colour's.
    void draw(Picture &target, int x, int baseline, std::string_view utf8, int pixelSize, Pixel colour) const;

private:
    struct Face;
    explicit Font(std::shared_ptr<const Face> face);

    std::shared_ptr<const Face> m_face;
};

} // namespace vornik::pictures
