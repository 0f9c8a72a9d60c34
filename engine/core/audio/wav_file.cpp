#include "engine/core/audio/wav_file.h"

#include <optional>

namespace vornik::engine {

namespace {

constexpr std::uint16_t kPcm = 1;

std::uint32_t Little(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

WavReading Refused(std::string reason)
{
    WavReading reading;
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
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::size_t size = Little(bytes, at + 4, 4);
        if (size > bytes.size() - at - 8)
            return std::nullopt;
        chunks.push_back({bytes.substr(at, 4), bytes.substr(at + 8, size)});
        at += 8 + size + (size % 2);
    }
    return chunks;
}

const Chunk *Find(const std::vector<Chunk> &chunks, std::string_view id)
{
    for (const Chunk &chunk : chunks)
        if (chunk.id == id)
            return &chunk;
    return nullptr;
}

} // namespace

WavReading ReadWav(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return Refused("не файл WAV");
    const std::optional<std::vector<Chunk>> chunks = ChunksOf(bytes);
    if (!chunks)
        return Refused("файл WAV обрезан");
    const Chunk *format = Find(*chunks, "fmt ");
    const Chunk *data = Find(*chunks, "data");
    if (!format || format->body.size() < 16 || !data)
        return Refused("в файле WAV нет описания звука или самого звука");
    const auto tag = std::uint16_t(Little(format->body, 0, 2));
    const int channels = int(Little(format->body, 2, 2));
    const std::uint32_t rate = Little(format->body, 4, 4);
    const int bits = int(Little(format->body, 14, 2));
    if (tag != kPcm)
        return Refused("звук в файле WAV сжат");
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate == 0 || rate > 384000)
        return Refused("в файле WAV не 8 или 16 бит на один или два канала");
    const std::size_t frameSize = std::size_t(channels * bits / 8);
    if (data->body.empty() || data->body.size() % frameSize != 0)
        return Refused("в файле WAV нет целого звука");

    WavReading reading;
    DecodedSound &sound = reading.sound;
    sound.rate = int(rate);
    sound.channels = channels;
    const std::size_t count = data->body.size() / std::size_t(bits / 8);
    sound.samples.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (bits == 8)
            sound.samples.push_back(std::int16_t((int(std::uint8_t(data->body[i])) - 128) * 256));
        else
            sound.samples.push_back(std::int16_t(std::uint16_t(Little(data->body, 2 * i, 2))));
    }
    return reading;
}

} // namespace vornik::engine
