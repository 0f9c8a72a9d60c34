/*
 * Weighs a picture's decoded size against the limits and reads a GIF's screen size from its
 * header, so a picture can be refused before it is decoded.
 */
#include "engine/core/pictures/picture_limits.h"

#include "engine/core/pictures/picture_messages.h"

#include <algorithm>

namespace vornik::pictures {

namespace {

// "GIF87a" or "GIF89a", then the logical screen's width and height, low byte first.
constexpr std::size_t kGifHeaderBytes = 10;
constexpr std::string_view kGifSignature = "GIF8";

} // namespace

// The message gives the byte limit in MiB: 256 << 20 shifted right by 20 is 256.
std::optional<std::string> RefusalBeyondLimits(std::string_view name, FrameSize frame, std::int64_t frames,
                                               std::int64_t bytes)
{
    if (frame.width <= kLargestPictureSide && frame.height <= kLargestPictureSide && bytes <= kLargestDecodedBytes)
        return std::nullopt;
    return messages::PictureTooLarge(name, frame.width, frame.height, frames, kLargestPictureSide,
                                     kLargestDecodedBytes >> 20);
}

std::optional<std::string> RefusalBeyondLimits(std::string_view name, FrameSize frame, std::int64_t frames)
{
    // The product is taken in 64 bits. Five frames of 4096 by 4096 need 335,544,320 bytes, more
    // than 268,435,456, so they are refused though each side fits.
    return RefusalBeyondLimits(name, frame, frames,
                               std::int64_t(frame.width) * frame.height * kBytesPerPixel * frames);
}

std::optional<FrameSize> GifScreenSize(std::span<const std::uint8_t> header)
{
    // Only "GIF8" is checked, and ten bytes are needed to reach the height at bytes 8 and 9.
    if (header.size() < kGifHeaderBytes
        || !std::equal(kGifSignature.begin(), kGifSignature.end(), header.begin(),
                       [](char a, std::uint8_t b) { return std::uint8_t(a) == b; }))
        return std::nullopt;
    // Low byte first, so bytes 0x40 0x01 read as 320.
    const auto word = [&header](std::size_t at) { return int(header[at]) | int(header[at + 1]) << 8; };
    return FrameSize{word(6), word(8)};
}

} // namespace vornik::pictures
