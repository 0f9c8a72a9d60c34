#include "engine/core/pictures/stb_decoder.h"

#include "engine/core/pictures/byte_reader.h"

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

// The markers of a JPEG that stand alone, with no length after them: a stuffed zero in the
// compressed data, TEM and the restart markers.
bool StandsAlone(std::uint8_t marker)
{
    return marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

// The stb_image Debian ships reads a Huffman table that counts more than 256 codes past the end of
// its arrays: a JPEG with such a table is broken, and refused before stb reads it. The segments
// are walked as stb walks them.
bool HuffmanTablesFit(std::span<const std::uint8_t> bytes)
{
    constexpr std::uint8_t kHuffmanTables = 0xc4;
    constexpr std::uint8_t kEnd = 0xd9;
    constexpr std::size_t kCodeLengths = 16;
    constexpr std::size_t kMostCodes = 256;
    const ByteReader in(bytes);
    std::size_t at = kJpegSignature.size() - 1;
    while (in.has(at, 4)) {
        // Compressed data and the fill bytes before a marker are stepped over a byte at a time.
        if (bytes[at] != 0xff || bytes[at + 1] == 0xff) {
            ++at;
            continue;
        }
        const std::uint8_t marker = bytes[at + 1];
        if (StandsAlone(marker)) {
            at += 2;
            continue;
        }
        if (marker == kEnd)
            return true;
        const std::size_t length = in.bigEndianWord(at + 2);
        // Tables are read while the segment's length lasts, the last one whole even where it runs
        // past that length; bytes past the end read as 0.
        for (std::size_t table = at + 4; marker == kHuffmanTables && table < at + 2 + length;) {
            std::size_t codes = 0;
            for (std::size_t i = 1; i <= kCodeLengths; ++i)
                codes += in.byte(table + i);
            if (codes > kMostCodes)
                return false;
            table += 1 + kCodeLengths + codes;
        }
        at += 2 + length;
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
