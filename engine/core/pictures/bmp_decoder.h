#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/pictures/picture_limits.h"

#include <cstdint>
#include <optional>
#include <span>

// Windows bitmaps: 1, 4 and 8 bits a pixel with a palette (8 and 4 also run-length encoded), 16,
// 24 and 32 bits with or without their own colour masks, stored bottom-up or top-down.
namespace vornik::pictures::bmp {

bool IsBmp(std::span<const std::uint8_t> bytes);
// The size the header gives; nothing when the header is not one this reader can read.
std::optional<FrameSize> SizeOf(std::span<const std::uint8_t> bytes);
// Nothing when the bytes are not a whole bitmap this reader can read.
std::optional<Picture> Decode(std::span<const std::uint8_t> bytes);

} // namespace vornik::pictures::bmp
