/*
 * Recognises PNG and JPEG by their opening bytes and reads them from memory with stb_image. SizeOf
 * reads only the header, so a size can be checked before Decode spends memory on the pixels.
 * Decode always asks stb for four channels and turns each group of four into a Pixel. Input longer
 * than an int can count is refused before stb sees it.
 */
#include "engine/core/pictures/stb_decoder.h"

#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace vornik::pictures::stb {

namespace {

// The eight-byte PNG signature. A JPEG starts with the start-of-image marker, followed by the
// first byte of the next marker.
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
constexpr std::uint8_t kJpegSignature[] = {0xff, 0xd8, 0xff};
constexpr int kChannels = 4;

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature)
{
    // Input shorter than the signature never matches, so an empty span is neither PNG nor JPEG.
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// stb takes the length as an int.
bool FitsStb(std::span<const std::uint8_t> bytes)
{
    return bytes.size() <= std::size_t(INT_MAX);
}

} // namespace

bool IsPng(std::span<const std::uint8_t> bytes)
{
    return StartsWith(bytes, kPngSignature);
}

bool IsJpeg(std::span<const std::uint8_t> bytes)
{
    return StartsWith(bytes, kJpegSignature);
}

std::optional<FrameSize> SizeOf(std::span<const std::uint8_t> bytes)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    // stbi_info_from_memory returns 0 when it cannot read the header, and nothing is returned
    // then.
    if (!FitsStb(bytes) || stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels) == 0)
        return std::nullopt;
    return FrameSize{width, height};
}

std::optional<Picture> Decode(std::span<const std::uint8_t> bytes)
{
    if (!FitsStb(bytes))
        return std::nullopt;
    int width = 0;
    int height = 0;
    int channels = 0;
    // The unique_ptr frees stb's buffer with stbi_image_free on every return path.
    const std::unique_ptr<stbi_uc, void (*)(void *)> rgba(
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, kChannels),
        stbi_image_free);
    if (rgba == nullptr || width <= 0 || height <= 0)
        return std::nullopt;
    Picture picture(width, height);
    const stbi_uc *in = rgba.get();
    for (Pixel &out : picture.pixels) {
        // Every texel with alpha 0 becomes kTransparent, whatever its colour channels held, so all
        // fully transparent pixels share one value.
        out = in[3] == 0 ? kTransparent : Rgb(in[0], in[1], in[2], in[3]);
        in += kChannels;
    }
    return picture;
}

} // namespace vornik::pictures::stb
