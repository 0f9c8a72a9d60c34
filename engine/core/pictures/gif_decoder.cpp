#include "engine/core/pictures/gif_decoder.h"

#include "engine/core/pictures/byte_reader.h"

#include <algorithm>
#include <array>

namespace vornik::pictures::gif {

namespace {

constexpr std::size_t kHeaderBytes = 13;
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kImage = 0x2c;
constexpr std::uint8_t kGraphicControl = 0xf9;
constexpr int kLargestCodeBits = 12;
constexpr int kTableSize = 1 << kLargestCodeBits;
constexpr int kCentisecondMs = 10;

enum Disposal { kKeep = 1, kClear = 2, kRestore = 3 };

struct Palette {
    std::size_t at = 0;
    int colours = 0;
};

struct FrameRecord {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    Palette palette;
    int transparentIndex = -1;
    int disposal = 0;
    int delayMs = 0;
    int minimumCodeBits = 0;
    std::size_t dataAt = 0;     // the first length byte of its data blocks
};

struct Structure {
    FrameSize screen;
    Palette globalPalette;
    int backgroundIndex = 0;
    std::vector<FrameRecord> frames;
};

Palette ReadPalette(std::uint8_t flags, std::size_t at)
{
    if ((flags & 0x80) == 0)
        return {};
    return {at, 2 << (flags & 0x07)};
}

// Steps over data blocks (a length byte, that many bytes, up to a zero length); the position
// after them, or nothing when the bytes end first.
std::optional<std::size_t> SkipBlocks(const ByteReader &in, std::size_t at)
{
    while (in.has(at, 1)) {
        const std::size_t length = in.byte(at);
        at += 1 + length;
        if (length == 0)
            return at;
    }
    return std::nullopt;
}

// Walks the blocks without decoding. Blocks after the last whole frame that cannot be read end
// the picture there, as a file cut short does.
std::optional<Structure> ReadStructure(const ByteReader &in)
{
    if (!in.has(0, kHeaderBytes) || in.byte(0) != 'G' || in.byte(1) != 'I' || in.byte(2) != 'F')
        return std::nullopt;
    Structure gif;
    gif.screen = {in.word(6), in.word(8)};
    gif.globalPalette = ReadPalette(in.byte(10), kHeaderBytes);
    gif.backgroundIndex = in.byte(11);
    std::size_t at = kHeaderBytes + std::size_t(gif.globalPalette.colours) * 3;
    FrameRecord next;
    while (in.has(at, 1)) {
        const std::uint8_t kind = in.byte(at);
        if (kind == kExtension) {
            if (in.byte(at + 1) == kGraphicControl && in.byte(at + 2) >= 4) {
                const std::uint8_t flags = in.byte(at + 3);
                next.disposal = flags >> 2 & 0x07;
                next.delayMs = in.word(at + 4) * kCentisecondMs;
                next.transparentIndex = (flags & 0x01) != 0 ? in.byte(at + 6) : -1;
            }
            const std::optional<std::size_t> after = SkipBlocks(in, at + 2);
            if (!after)
                break;
            at = *after;
        } else if (kind == kImage) {
            if (!in.has(at, 11))
                break;
            next.left = in.word(at + 1);
            next.top = in.word(at + 3);
            next.width = in.word(at + 5);
            next.height = in.word(at + 7);
            const std::uint8_t flags = in.byte(at + 9);
            next.interlaced = (flags & 0x40) != 0;
            next.palette = ReadPalette(flags, at + 10);
            at += 10 + std::size_t(next.palette.colours) * 3;
            next.minimumCodeBits = in.byte(at);
            next.dataAt = at + 1;
            if (!in.has(next.dataAt, 1))
                break;
            gif.frames.push_back(next);
            next = FrameRecord();
            const std::optional<std::size_t> after = SkipBlocks(in, gif.frames.back().dataAt);
            if (!after)
                break;
            at = *after;
        } else {
            break;
        }
    }
    if (gif.frames.empty())
        return std::nullopt;
    // A file that gives no screen shows its first frame.
    if (gif.screen.width == 0 || gif.screen.height == 0) {
        const FrameRecord &first = gif.frames.front();
        gif.screen = {first.left + first.width, first.top + first.height};
    }
    return gif;
}

// The bytes of a frame's data blocks, one after another.
class CodeStream {
public:
    CodeStream(const ByteReader &in, std::size_t at) : m_in(in), m_at(at) {}

    // The next code of `bits` bits, or -1 when the data ends.
    int next(int bits)
    {
        while (m_bits < bits) {
            if (m_left == 0) {
                if (!m_in.has(m_at, 1) || m_in.byte(m_at) == 0)
                    return -1;
                m_left = m_in.byte(m_at++);
            }
            m_buffer |= std::uint32_t(m_in.byte(m_at++)) << m_bits;
            m_bits += 8;
            --m_left;
        }
        const int code = int(m_buffer & ((1u << bits) - 1));
        m_buffer >>= bits;
        m_bits -= bits;
        return code;
    }

private:
    const ByteReader &m_in;
    std::size_t m_at;
    int m_left = 0;
    std::uint32_t m_buffer = 0;
    int m_bits = 0;
};

// The frame's palette indices, row after row as stored; -1 where the data ended early.
std::vector<int> DecodeIndices(const ByteReader &in, const FrameRecord &frame)
{
    const std::size_t count = std::size_t(frame.width) * std::size_t(frame.height);
    std::vector<int> indices(count, -1);
    if (frame.minimumCodeBits < 1 || frame.minimumCodeBits >= kLargestCodeBits)
        return indices;
    const int clear = 1 << frame.minimumCodeBits;
    const int end = clear + 1;
    std::array<std::uint16_t, kTableSize> prefix{};
    std::array<std::uint8_t, kTableSize> suffix{};
    std::array<std::uint8_t, kTableSize> first{};
    std::array<std::uint16_t, kTableSize> length{};
    for (int code = 0; code < clear; ++code) {
        suffix[std::size_t(code)] = std::uint8_t(code);
        first[std::size_t(code)] = std::uint8_t(code);
        length[std::size_t(code)] = 1;
    }
    CodeStream codes(in, frame.dataAt);
    std::size_t written = 0;
    // Writes the string of a code, last index first, as far as the frame goes.
    const auto emit = [&](int code) {
        const std::size_t size = length[std::size_t(code)];
        for (std::size_t i = size; i-- > 0;) {
            if (written + i < count)
                indices[written + i] = suffix[std::size_t(code)];
            code = prefix[std::size_t(code)];
        }
        written += size;
    };
    int bits = frame.minimumCodeBits + 1;
    int nextCode = clear + 2;
    int previous = -1;
    while (written < count) {
        const int code = codes.next(bits);
        if (code < 0 || code == end)
            break;
        if (code == clear) {
            bits = frame.minimumCodeBits + 1;
            nextCode = clear + 2;
            previous = -1;
            continue;
        }
        if (previous < 0) {
            if (code >= clear)
                break;
            emit(code);
            previous = code;
            continue;
        }
        if (code > nextCode)
            break;
        // A code not yet in the table is the previous string and its own first index.
        const std::uint8_t added = first[std::size_t(code < nextCode ? code : previous)];
        if (nextCode < kTableSize) {
            prefix[std::size_t(nextCode)] = std::uint16_t(previous);
            suffix[std::size_t(nextCode)] = added;
            first[std::size_t(nextCode)] = first[std::size_t(previous)];
            length[std::size_t(nextCode)] = std::uint16_t(length[std::size_t(previous)] + 1);
            ++nextCode;
            if (nextCode == 1 << bits && bits < kLargestCodeBits)
                ++bits;
        }
        emit(code);
        previous = code;
    }
    return indices;
}

// The row of the picture that the frame's n-th stored row is: interlaced frames store every
// eighth row from 0, every eighth from 4, every fourth from 2, then every second from 1.
int StoredRow(int n, int height, bool interlaced)
{
    if (!interlaced)
        return n;
    constexpr std::array<std::pair<int, int>, 4> passes{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const auto &[start, step] : passes) {
        const int rows = height > start ? (height - start + step - 1) / step : 0;
        if (n < rows)
            return start + n * step;
        n -= rows;
    }
    return -1;
}

Pixel ColourOf(const ByteReader &in, const Palette &palette, int index)
{
    const std::size_t entry = palette.at + std::size_t(index) * 3;
    return Rgb(in.byte(entry), in.byte(entry + 1), in.byte(entry + 2));
}

const Palette &PaletteOf(const Structure &gif, const FrameRecord &frame)
{
    return frame.palette.colours > 0 ? frame.palette : gif.globalPalette;
}

// What a part of the screen that a frame clears shows, as the editor shows it: nothing when the
// frame has a transparent colour, else the background colour in the palette given, or in a file
// that gives no background colour (it has no palette of its own) the screen's first pixel.
Pixel Background(const ByteReader &in, const Structure &gif, const FrameRecord &frame, const Palette &palette,
                 const Picture &screen)
{
    if (frame.transparentIndex >= 0)
        return kTransparent;
    if (gif.globalPalette.colours == 0)
        return screen.pixels.front();
    return gif.backgroundIndex < palette.colours ? ColourOf(in, palette, gif.backgroundIndex) : kTransparent;
}

void PaintFrame(Picture &screen, const ByteReader &in, const Palette &palette, const FrameRecord &frame,
                const std::vector<int> &indices)
{
    for (int n = 0; n < frame.height; ++n) {
        const int y = frame.top + StoredRow(n, frame.height, frame.interlaced);
        if (y >= screen.height)
            continue;
        for (int x = 0; x < frame.width && frame.left + x < screen.width; ++x) {
            const int index = indices[std::size_t(n) * std::size_t(frame.width) + std::size_t(x)];
            if (index < 0 || index == frame.transparentIndex)
                continue;
            screen.row(y)[frame.left + x] = index < palette.colours ? ColourOf(in, palette, index) : Rgb(0, 0, 0);
        }
    }
}

// The part of the screen a frame covers, for clearing and putting back.
struct Area {
    int left, top, right, bottom;
};

Area AreaOf(const FrameRecord &frame, FrameSize screen)
{
    return {std::min(frame.left, screen.width), std::min(frame.top, screen.height),
            std::min(frame.left + frame.width, screen.width), std::min(frame.top + frame.height, screen.height)};
}

void CopyArea(Picture &target, const Picture &source, Area area)
{
    for (int y = area.top; y < area.bottom; ++y)
        std::copy(source.row(y) + area.left, source.row(y) + area.right, target.row(y) + area.left);
}

} // namespace

bool IsGif(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 6 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F' && bytes[3] == '8'
           && (bytes[4] == '7' || bytes[4] == '9') && bytes[5] == 'a';
}

std::optional<Layout> LayoutOf(std::span<const std::uint8_t> bytes)
{
    const std::optional<Structure> gif = ReadStructure(ByteReader(bytes));
    if (!gif)
        return std::nullopt;
    return Layout{gif->screen, std::int64_t(gif->frames.size())};
}

std::optional<Frames> Decode(std::span<const std::uint8_t> bytes)
{
    const ByteReader in(bytes);
    const std::optional<Structure> gif = ReadStructure(in);
    if (!gif)
        return std::nullopt;
    Frames frames;
    Picture screen(gif->screen.width, gif->screen.height, kTransparent);
    // A first frame that leaves part of the screen uncovered shows the background there, in the
    // file's own palette.
    const FrameRecord &first = gif->frames.front();
    const Area firstArea = AreaOf(first, gif->screen);
    if (firstArea.left > 0 || firstArea.top > 0 || firstArea.right < screen.width || firstArea.bottom < screen.height)
        std::fill(screen.pixels.begin(), screen.pixels.end(), Background(in, *gif, first, gif->globalPalette, screen));
    for (const FrameRecord &frame : gif->frames) {
        const Area area = AreaOf(frame, gif->screen);
        Picture before;
        if (frame.disposal == kRestore)
            before = screen;
        PaintFrame(screen, in, PaletteOf(*gif, frame), frame, DecodeIndices(in, frame));
        frames.pictures.push_back(screen);
        frames.delaysMs.push_back(frame.delayMs);
        if (frame.disposal == kClear) {
            // A frame with a palette of its own clears to the background colour in it.
            const Pixel background = Background(in, *gif, frame, PaletteOf(*gif, frame), screen);
            for (int y = area.top; y < area.bottom; ++y)
                std::fill(screen.row(y) + area.left, screen.row(y) + area.right, background);
        } else if (frame.disposal == kRestore) {
            CopyArea(screen, before, area);
        }
    }
    return frames;
}

} // namespace vornik::pictures::gif
