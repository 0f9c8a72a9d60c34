#include "engine/core/pictures/stb_decoder.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace vornik::pictures::stb {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
constexpr std::array<std::uint8_t, 3> kJpegSignature = {0xff, 0xd8, 0xff};
constexpr int kChannels = 4;

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature)
{
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// The markers of a JPEG that stand alone, with no length after them: a fill byte, a stuffed zero
// in the compressed data, TEM and the restart markers.
bool StandsAlone(std::uint8_t marker)
{
    return marker == 0xff || marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

// The stb_image Debian ships reads a Huffman table that counts more than 256 codes past the end of
// its arrays: a JPEG with such a table is broken, and refused before stb reads it.
bool HuffmanTablesFit(std::span<const std::uint8_t> bytes)
{
    constexpr std::uint8_t kHuffmanTables = 0xc4;
    constexpr std::uint8_t kEnd = 0xd9;
    constexpr std::size_t kCodeLengths = 16;
    constexpr std::size_t kMostCodes = 256;
    std::size_t at = kJpegSignature.size() - 1;
    while (at + 4 <= bytes.size()) {
        // Compressed data between the segments is stepped over byte by byte up to a marker.
        if (bytes[at] != 0xff || StandsAlone(bytes[at + 1])) {
            at += bytes[at] == 0xff ? 2 : 1;
            continue;
        }
        const std::uint8_t marker = bytes[at + 1];
        if (marker == kEnd)
            return true;
        const std::size_t end = std::min(bytes.size(), at + 2 + (std::size_t(bytes[at + 2]) << 8 | bytes[at + 3]));
        for (std::size_t table = at + 4; marker == kHuffmanTables && table + 1 + kCodeLengths <= end;) {
            std::size_t codes = 0;
            for (std::size_t i = 1; i <= kCodeLengths; ++i)
                codes += bytes[table + i];
            if (codes > kMostCodes)
                return false;
            table += 1 + kCodeLengths + codes;
        }
        at = end;
    }
    return true;
}

// stb takes the length as an int, and must not see what it would read amiss.
bool StbMayRead(std::span<const std::uint8_t> bytes)
{
    return bytes.size() <= std::size_t(INT_MAX) && (!IsJpeg(bytes) || HuffmanTablesFit(bytes));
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
    if (!StbMayRead(bytes) || stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels) == 0)
        return std::nullopt;
    return FrameSize{width, height};
}

std::optional<Picture> Decode(std::span<const std::uint8_t> bytes)
{
    if (!StbMayRead(bytes))
        return std::nullopt;
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void *)> rgba(
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, kChannels),
        stbi_image_free);
    if (rgba == nullptr || width <= 0 || height <= 0)
        return std::nullopt;
    Picture picture(width, height);
    const stbi_uc *in = rgba.get();
    for (Pixel &out : picture.pixels) {
        out = in[3] == 0 ? kTransparent : Rgb(in[0], in[1], in[2], in[3]);
        in += kChannels;
    }
    return picture;
}

} // namespace vornik::pictures::stb
