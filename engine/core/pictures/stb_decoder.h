#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/pictures/picture_limits.h"

#include <cstdint>
#include <optional>
#include <span>

// PNG and JPEG pictures, read by stb_image. A JPEG's colours may differ from other decoders' by
// a few levels a channel: the inverse transform and the colour upsampling round their own way.
namespace vornik::pictures::stb {

bool IsPng(std::span<const std::uint8_t> bytes);
bool IsJpeg(std::span<const std::uint8_t> bytes);
// The size the header gives; nothing when it cannot be read.
std::optional<FrameSize> SizeOf(std::span<const std::uint8_t> bytes);
std::optional<Picture> Decode(std::span<const std::uint8_t> bytes);

} // namespace vornik::pictures::stb
