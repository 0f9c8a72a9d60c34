#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/pictures/picture_limits.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// GIF pictures, animated or not. Each frame is given whole, as the picture shows at that step and
// as the editor shows it: the screen starts transparent (a first frame that does not cover it
// leaves the background there), a frame paints its opaque pixels over what shows, and then is
// disposed of as it asks — left in place, its area cleared to the background, or the screen put
// back as it was before the frame. The background is transparent for a frame with a transparent
// colour, the file's background colour for one without.
namespace vornik::pictures::gif {

bool IsGif(std::span<const std::uint8_t> bytes);

struct Layout {
    FrameSize screen;       // the size of every frame given
    std::int64_t frames = 0;
};
// The screen and the number of frames, read without decoding a frame; nothing when the bytes are
// not a GIF with a frame.
std::optional<Layout> LayoutOf(std::span<const std::uint8_t> bytes);

struct Frames {
    std::vector<Picture> pictures;
    std::vector<int> delaysMs;  // as the file gives them, 0 when it gives none
};
// Every frame; a frame cut short shows as far as its data goes. Nothing without a frame.
std::optional<Frames> Decode(std::span<const std::uint8_t> bytes);

} // namespace vornik::pictures::gif
