#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vornik::pictures {

// What a picture of a project may cost once decoded: a few bytes of a crafted file can announce
// frames of any size and any number of them. The editor and the game both weigh pictures here.
inline constexpr int kLargestPictureSide = 4096;
inline constexpr std::int64_t kLargestDecodedBytes = std::int64_t(256) << 20;   // all frames together
// Frames are decoded as 32-bit pixels.
inline constexpr std::int64_t kBytesPerPixel = 4;

struct FrameSize {
    int width = 0, height = 0;
};

// The refusal of frames of this size that together take `bytes` once decoded, naming the picture
// `name`; nothing when they fit the limits.
std::optional<std::string> RefusalBeyondLimits(std::string_view name, FrameSize frame, std::int64_t frames,
                                               std::int64_t bytes);
// The same for frames as decoded here, each of `frame` size at 32 bits a pixel.
std::optional<std::string> RefusalBeyondLimits(std::string_view name, FrameSize frame, std::int64_t frames);

// Every frame of a GIF is decoded at the size of its logical screen, which the first ten bytes
// tell; nothing when they are not a GIF's.
std::optional<FrameSize> GifScreenSize(std::span<const std::uint8_t> header);

} // namespace vornik::pictures
