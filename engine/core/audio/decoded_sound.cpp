/*
 * Turns little-endian PCM bytes into a decoded sound of 16-bit samples. AppendPcm checks the
 * layout against the sound built so far before changing anything, then converts each sample
 * through Sample16. Mono and stereo frames are kept as they are, and frames of more channels are
 * averaged into one sample.
 */
#include "engine/core/audio/decoded_sound.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vornik::engine {

namespace {

// The sample at the byte as a 16-bit value.
int Sample16(std::string_view bytes, std::size_t at, SampleFormat format)
{
    switch (format) {
    case SampleFormat::UInt8:
        // Unsigned 8-bit is centred on 128 and scaled up: byte 0 gives -32768 and byte 255 gives
        // 32512.
        return (int(std::uint8_t(bytes[at])) - 128) * 256;
    case SampleFormat::Int16:
        return std::int16_t(std::uint16_t(LittleEndian(bytes, at, 2)));
    case SampleFormat::Int32:
        // Keeps the top 16 bits; the shift is on a signed value, so the sign is kept.
        return std::int32_t(LittleEndian(bytes, at, 4)) >> 16;
    case SampleFormat::Float: {
        const float value = std::bit_cast<float>(LittleEndian(bytes, at, 4));
        // A NaN gives silence; other values are scaled and clipped, so 1.0 gives 32768, clipped to
        // 32767.
        if (std::isnan(value))
            return 0;
        return int(std::clamp(std::lround(double(value) * 32768), -32768L, 32767L));
    }
    }
    // A value outside the enum reads as silence.
    return 0;
}

} // namespace

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    // Reads from the highest byte down, shifting each in: bytes 34 12 with size 2 give 0x1234.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

int BytesPerSample(SampleFormat format)
{
    switch (format) {
    case SampleFormat::UInt8:
        return 1;
    case SampleFormat::Int16:
        return 2;
    case SampleFormat::Int32:
    case SampleFormat::Float:
        return 4;
    }
    return 0;
}

bool AppendPcm(DecodedSound &sound, const PcmLayout &layout, std::string_view bytes)
{
    // Every check comes before the first change to the sound, so a false return leaves it as it
    // was.
    if (layout.channels < 1 || layout.rate < 1 || layout.rate > kMostSoundRate)
        return false;
    const int kept = layout.channels <= 2 ? layout.channels : 1;
    // Channels already set means bytes were added before; the kept count is compared, so any two
    // layouts of more than two channels match if their rates do.
    if (sound.channels != 0 && (sound.channels != kept || sound.rate != layout.rate))
        return false;
    const int sampleSize = BytesPerSample(layout.format);
    const std::size_t frameSize = std::size_t(sampleSize * layout.channels);
    // A stereo 16-bit frame is 4 bytes, so 10 bytes are refused as ending within a frame.
    if (bytes.size() % frameSize != 0)
        return false;
    sound.rate = layout.rate;
    sound.channels = kept;
    const std::size_t frames = bytes.size() / frameSize;
    sound.samples.reserve(sound.samples.size() + frames * std::size_t(kept));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const std::size_t at = frame * frameSize;
        if (layout.channels <= 2) {
            for (int channel = 0; channel < layout.channels; ++channel)
                sound.samples.push_back(std::int16_t(Sample16(bytes, at + std::size_t(channel * sampleSize), layout.format)));
            continue;
        }
        // Summed in 64 bits and rounded: three channels of 100, 200 and 301 give 601 / 3, kept as
        // 200.
        std::int64_t sum = 0;
        for (int channel = 0; channel < layout.channels; ++channel)
            sum += Sample16(bytes, at + std::size_t(channel * sampleSize), layout.format);
        sound.samples.push_back(std::int16_t(std::lround(double(sum) / layout.channels)));
    }
    return true;
}

} // namespace vornik::engine
