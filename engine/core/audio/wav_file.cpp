/*
 * Reads a WAV file held in memory: it checks the RIFF header, splits the rest into chunks, finds
 * the format and data chunks and takes only uncompressed 8- or 16-bit mono or stereo. The samples
 * then go through AppendPcm. Every failure returns a reading whose refusal gives the reason, so a
 * caller can send the file to another decoder.
 */
#include "engine/core/audio/wav_file.h"

#include <optional>
#include <vector>

namespace vornik::engine {

namespace {

constexpr std::uint16_t kPcm = 1;

SoundReading Refused(std::string reason)
{
    SoundReading reading;
    reading.refusal = std::move(reason);
    return reading;
}

struct Chunk {
    std::string_view id;
    std::string_view body;
};

// The chunks after the RIFF header, each padded to an even length; nothing when one runs past the
// end of the file.
std::optional<std::vector<Chunk>> ChunksOf(std::string_view bytes)
{
    std::vector<Chunk> chunks;
    // Chunks begin after the 12-byte header: "RIFF", the file's size, "WAVE".
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::size_t size = LittleEndian(bytes, at + 4, 4);
        // Compared against the bytes left rather than by adding to the position, so a huge size
        // cannot overflow; the subtraction cannot go below zero because the loop needs at + 8 <=
        // size.
        if (size > bytes.size() - at - 8)
            return std::nullopt;
        chunks.push_back({bytes.substr(at, 4), bytes.substr(at + 8, size)});
        // An odd body is followed by one pad byte: a 5-byte body puts the next chunk 14 bytes on.
        // Fewer than 8 bytes left at the end are ignored.
        at += 8 + size + (size % 2);
    }
    return chunks;
}

const Chunk *Find(const std::vector<Chunk> &chunks, std::string_view id)
{
    // The first chunk with the id is the one used.
    for (const Chunk &chunk : chunks)
        if (chunk.id == id)
            return &chunk;
    return nullptr;
}

} // namespace

SoundReading ReadWav(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return Refused("не файл WAV");
    const std::optional<std::vector<Chunk>> chunks = ChunksOf(bytes);
    if (!chunks)
        return Refused("файл WAV обрезан");
    const Chunk *format = Find(*chunks, "fmt ");
    const Chunk *data = Find(*chunks, "data");
    // The format body must hold the 16 bytes read below, up to the bit count at offset 14.
    if (!format || format->body.size() < 16 || !data)
        return Refused("в файле WAV нет описания звука или самого звука");
    const auto tag = std::uint16_t(LittleEndian(format->body, 0, 2));
    const int channels = int(LittleEndian(format->body, 2, 2));
    const std::uint32_t rate = LittleEndian(format->body, 4, 4);
    const int bits = int(LittleEndian(format->body, 14, 2));
    if (tag != kPcm)
        return Refused("звук в файле WAV сжат");
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate == 0 || rate > std::uint32_t(kMostSoundRate))
        return Refused("в файле WAV не 8 или 16 бит на один или два канала");
    const PcmLayout layout{int(rate), channels, bits == 8 ? SampleFormat::UInt8 : SampleFormat::Int16};
    SoundReading reading;
    // Empty data is refused, as is data AppendPcm rejects, such as 6 bytes of 16-bit stereo, which
    // ends within a 4-byte frame.
    if (data->body.empty() || !AppendPcm(reading.sound, layout, data->body))
        return Refused("в файле WAV нет целого звука");
    return reading;
}

} // namespace vornik::engine
