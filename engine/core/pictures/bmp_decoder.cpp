/*
 * Reads Windows bitmap bytes into a Picture. ReadHeader checks the BM signature and takes either
 * the 12-byte core header or any header of 40 bytes or more. It gathers size, row order, pixel
 * format, palette and channel masks into a Header. SizeOf stops at the header, while Decode hands
 * the Header to one of two decoders chosen by compression. DecodeUncompressed needs every row's
 * bytes present. DecodeRunLength reads commands until the rows, the data or an end-of-bitmap
 * command runs out, so a cut-short run-length bitmap still gives a picture.
 */
#include "engine/core/pictures/bmp_decoder.h"

#include "engine/core/pictures/byte_reader.h"

#include <array>
#include <bit>
#include <vector>

namespace vornik::pictures::bmp {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kCoreHeaderBytes = 12;    // the oldest header: 16-bit sides, 3-byte palette
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::size_t kMasksInHeaderBytes = 52; // the colour masks inside the header from here on
// Headers this long or longer carry an alpha mask after the three colour masks.
constexpr std::size_t kAlphaInHeaderBytes = 56;
constexpr int kLargestPalette = 256;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

// One channel of a 16- or 32-bit pixel: where its bits lie and how many, widened to 8 bits as the
// editor's reader widens them, by shifting (5 bits 11111 give 248).
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // shift is the position of the mask's lowest set bit and bits is the mask's bit count, so
    // 0x03e0 gives shift 5 and 5 bits. An empty mask gives 0 bits, which of() treats as a missing
    // channel.
    explicit Channel(std::uint32_t m = 0)
        : mask(m)
        , shift(m == 0 ? 0 : std::countr_zero(m))
        , bits(std::popcount(m))
    {
    }
    // Channels wider than 8 bits keep their top 8 bits, so a 10-bit 0x3FF becomes 0xFF.
    int of(std::uint32_t value, int absent) const
    {
        if (bits == 0)
            return absent;
        const std::uint32_t v = (value & mask) >> shift;
        return int(bits >= 8 ? v >> (bits - 8) : v << (8 - bits));
    }
};

// pixelsAt is the file offset of the pixel data. palette holds at most 256 entries and can be
// shorter than the indices the pixels use when the file is cut.
struct Header {
    int width = 0, height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint32_t compression = kRgb;
    std::size_t pixelsAt = 0;
    std::vector<Pixel> palette;
    std::array<Channel, 4> channels;    // red, green, blue, alpha
};

// These are the masks for 16- and 32-bit pixels when the file gives none: 5-5-5 bits for 16 bits,
// otherwise the low three bytes. There is no alpha mask, so such pixels come out opaque.
std::array<Channel, 4> DefaultChannels(int bitsPerPixel)
{
    if (bitsPerPixel == 16)
        return {Channel(0x7c00), Channel(0x03e0), Channel(0x001f), Channel()};
    return {Channel(0xff0000), Channel(0xff00), Channel(0xff), Channel()};
}

// Any compression code other than these five is refused.
bool FitsCompression(int bits, std::uint32_t compression)
{
    switch (compression) {
    case kRgb:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8:
        return bits == 8;
    case kRle4:
        return bits == 4;
    case kBitFields:
    case kAlphaBitFields:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

std::optional<Header> ReadHeader(const ByteReader &in)
{
    // The 26 bytes of the file header plus the core header must be present. This also covers every
    // field that a core header is read from.
    if (!in.has(0, kFileHeaderBytes + kCoreHeaderBytes) || in.byte(0) != 'B' || in.byte(1) != 'M')
        return std::nullopt;
    Header header;
    // The pixel data offset is at byte 10 of the file header.
    header.pixelsAt = in.dword(10);
    // The header's first dword is its own length, and that length picks the layout.
    const std::size_t headerBytes = in.dword(kFileHeaderBytes);
    const std::size_t at = kFileHeaderBytes;
    std::size_t paletteAt = at + headerBytes;
    std::size_t paletteEntryBytes = 4;
    std::size_t paletteCount = 0;
    // The core header has unsigned 16-bit sides, so it is never top-down. Its palette entries are
    // 3 bytes each.
    if (headerBytes == kCoreHeaderBytes) {
        header.width = in.word(at + 4);
        header.height = in.word(at + 6);
        header.bitsPerPixel = in.word(at + 10);
        paletteEntryBytes = 3;
    } else if (headerBytes >= kInfoHeaderBytes && in.has(at, headerBytes)) {
        header.width = in.signedDword(at + 4);
        const std::int32_t height = in.signedDword(at + 8);
        header.topDown = height < 0;
        // A negative height marks top-down rows. INT32_MIN has no positive counterpart, so it
        // becomes 0 and is refused below.
        header.height = height == INT32_MIN ? 0 : (height < 0 ? -height : height);
        header.bitsPerPixel = in.word(at + 14);
        header.compression = in.dword(at + 16);
        paletteCount = in.dword(at + 32);
        header.channels = DefaultChannels(header.bitsPerPixel);
        if (header.compression == kBitFields || header.compression == kAlphaBitFields) {
            // The masks follow the shortest header, and are part of every longer one.
            const std::size_t masksAt = headerBytes >= kMasksInHeaderBytes ? at + kInfoHeaderBytes : paletteAt;
            const bool alpha = header.compression == kAlphaBitFields || headerBytes >= kAlphaInHeaderBytes;
            for (std::size_t i = 0; i < (alpha ? 4u : 3u); ++i)
                header.channels[i] = Channel(in.dword(masksAt + 4 * i));
            // Only a bare 40-byte header keeps its masks outside itself. The palette then starts
            // after them: 12 bytes later for three masks, 16 for four.
            if (headerBytes == kInfoHeaderBytes)
                paletteAt += alpha ? 16 : 12;
        }
    } else {
        return std::nullopt;
    }
    // Refuses empty sides, bit counts the compression does not allow, and top-down run-length
    // data.
    if (header.width <= 0 || header.height <= 0 || !FitsCompression(header.bitsPerPixel, header.compression)
        || (header.topDown && (header.compression == kRle8 || header.compression == kRle4)))
        return std::nullopt;
    if (header.bitsPerPixel <= 8) {
        const std::size_t largest = std::size_t(1) << header.bitsPerPixel;
        // A count of 0, or one beyond what the bits can index, means the full 2^bits entries; at 4
        // bits that is 16.
        paletteCount = paletteCount == 0 || paletteCount > largest ? largest : paletteCount;
        for (std::size_t i = 0; i < paletteCount && i < std::size_t(kLargestPalette); ++i) {
            const std::size_t entry = paletteAt + i * paletteEntryBytes;
            if (!in.has(entry, paletteEntryBytes))
                break;
            // Entries are stored blue, green, red; a 4-byte entry's last byte is not read.
            header.palette.push_back(Rgb(in.byte(entry + 2), in.byte(entry + 1), in.byte(entry)));
        }
    }
    return header;
}

// Paints palette indices; an index the palette lacks shows black.
class IndexPainter {
public:
    IndexPainter(Picture &picture, const Header &header) : m_picture(picture), m_header(header) {}

    // y counts rows as stored: from the bottom unless the picture is top-down.
    void put(int x, int y, int index)
    {
        // Positions off the picture are dropped, which keeps run-length deltas and over-long runs
        // inside it.
        if (x < 0 || x >= m_picture.width || y < 0 || y >= m_picture.height)
            return;
        const int row = m_header.topDown ? y : m_picture.height - 1 - y;
        m_picture.row(row)[x] = std::size_t(index) < m_header.palette.size() ? m_header.palette[std::size_t(index)]
                                                                               : Rgb(0, 0, 0);
    }

private:
    Picture &m_picture;
    const Header &m_header;
};

std::optional<Picture> DecodeUncompressed(const ByteReader &in, const Header &header)
{
    // Stored rows are padded to whole 4-byte units. For example, 10 pixels at 4 bits take 40 bits,
    // which round up to 64 bits, or 8 bytes.
    const std::size_t rowBytes = (std::size_t(header.width) * std::size_t(header.bitsPerPixel) + 31) / 32 * 4;
    // Every row's bytes must be present, or there is no picture.
    if (!in.has(header.pixelsAt, rowBytes * std::size_t(header.height)))
        return std::nullopt;
    Picture picture(header.width, header.height);
    IndexPainter painter(picture, header);
    const int bits = header.bitsPerPixel;
    const auto &[red, green, blue, alpha] = header.channels;
    for (int y = 0; y < header.height; ++y) {
        const std::size_t rowAt = header.pixelsAt + std::size_t(y) * rowBytes;
        Pixel *out = picture.row(header.topDown ? y : header.height - 1 - y);
        for (int x = 0; x < header.width; ++x) {
            if (bits <= 8) {
                const std::size_t bit = std::size_t(x) * std::size_t(bits);
                // Pixels of 1, 4 or 8 bits are packed from the high bit down. At 4 bits, x = 3
                // starts at bit 12, which is byte 1, shifted by 8 - 4 - 4 = 0: the low nibble.
                const int index = in.byte(rowAt + bit / 8) >> (8 - bits - int(bit % 8)) & ((1 << bits) - 1);
                painter.put(x, y, index);
                continue;
            }
            const std::size_t at = rowAt + std::size_t(x) * std::size_t(bits / 8);
            std::uint32_t value = 0;
            if (bits == 24) {
                out[x] = Rgb(in.byte(at + 2), in.byte(at + 1), in.byte(at));
                continue;
            }
            value = bits == 16 ? in.word(at) : in.dword(at);
            // Without an alpha mask, alpha reads as 255. A pixel whose alpha comes to 0 becomes
            // kTransparent, whatever its colour bits hold.
            const int a = alpha.of(value, 255);
            out[x] = a == 0 ? kTransparent : Rgb(red.of(value, 0), green.of(value, 0), blue.of(value, 0), a);
        }
    }
    return picture;
}

// Runs of one index or of two alternating ones, and stretches copied as they are; pixels a run
// skips keep the palette's first colour.
std::optional<Picture> DecodeRunLength(const ByteReader &in, const Header &header)
{
    const bool nibbles = header.compression == kRle4;
    Picture picture(header.width, header.height);
    IndexPainter painter(picture, header);
    // Index 0 is painted first, and with an empty palette that shows black.
    for (int y = 0; y < header.height; ++y)
        for (int x = 0; x < header.width; ++x)
            painter.put(x, y, 0);
    std::size_t at = header.pixelsAt;
    int x = 0;
    int y = 0;
    // Each command is two bytes. Bytes read past the end read as 0, so a final partial command
    // still paints.
    while (y < header.height && in.has(at, 2)) {
        const int count = in.byte(at);
        const int value = in.byte(at + 1);
        at += 2;
        // An encoded run paints count pixels of one value. At 4 bits the two nibbles alternate,
        // high first, so a count of 5 with 0x12 paints 1 2 1 2 1.
        if (count > 0) {
            for (int i = 0; i < count; ++i, ++x)
                painter.put(x, y, nibbles ? (i % 2 == 0 ? value >> 4 : value & 0x0f) : value);
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            x += in.byte(at);
            y += in.byte(at + 1);
            at += 2;
        } else {
            // An absolute stretch copies value pixels as they are stored. Its bytes are padded to
            // an even count, so 3 pixels take 2 bytes at 4 bits and 4 bytes at 8 bits.
            const std::size_t bytes = nibbles ? (std::size_t(value) + 1) / 2 : std::size_t(value);
            for (int i = 0; i < value; ++i, ++x) {
                const int byte = in.byte(at + (nibbles ? std::size_t(i) / 2 : std::size_t(i)));
                painter.put(x, y, nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 0x0f) : byte);
            }
            at += (bytes + 1) / 2 * 2;
        }
    }
    return picture;
}

} // namespace

bool IsBmp(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

// Only the header is checked, so this can give a size for a file that Decode refuses.
std::optional<FrameSize> SizeOf(std::span<const std::uint8_t> bytes)
{
    const std::optional<Header> header = ReadHeader(ByteReader(bytes));
    if (!header)
        return std::nullopt;
    return FrameSize{header->width, header->height};
}

std::optional<Picture> Decode(std::span<const std::uint8_t> bytes)
{
    const ByteReader in(bytes);
    const std::optional<Header> header = ReadHeader(in);
    if (!header)
        return std::nullopt;
    if (header->compression == kRle8 || header->compression == kRle4)
        return DecodeRunLength(in, *header);
    return DecodeUncompressed(in, *header);
}

} // namespace vornik::pictures::bmp
