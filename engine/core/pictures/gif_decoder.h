#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/pictures/picture_limits.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// GIF pictures, animated or not. Each frame is given whole, as the picture shows at that step:
// the screen starts transparent (its background colour is not painted, as browsers do), a frame
// paints its opaque pixels over what shows, and then is disposed of as it asks — left in place,
// cleared to transparent, or the screen put back as it was before the frame.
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
