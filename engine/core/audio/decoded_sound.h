#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vornik::engine {

// A sound decoded whole: 16-bit samples, the channels of a frame side by side.
struct DecodedSound {
    int rate = 0;       // frames a second
    int channels = 0;   // 1 or 2
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// A sound file's sound, or why it is not one the mixer plays (then the sound goes the media layer's
// way instead).
struct SoundReading {
    DecodedSound sound;
    std::string refusal;   // empty when the sound was read

    bool ok() const { return refusal.empty(); }
};

// Why a system decoder's sound is not taken, on either platform.
inline constexpr char kSoundNotDecoded[] = "звук не раскодирован";
inline constexpr char kSoundInUnknownForm[] = "звук раскодирован в виде, которого игра не знает";
inline constexpr char kNoSoundInFile[] = "в файле нет звука";

// How one sample is written in PCM bytes, little-endian.
enum class SampleFormat { UInt8, Int16, Int32, Float };

struct PcmLayout {
    int rate = 0;
    int channels = 0;
    SampleFormat format = SampleFormat::Int16;
};

// The fastest sound rate taken, in frames a second.
inline constexpr int kMostSoundRate = 384000;

// The unsigned value of the size bytes at the position, the lowest byte first.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size);
int BytesPerSample(SampleFormat format);

// Adds the PCM bytes of whole frames in the layout to the sound, each sample made 16-bit: the
// first bytes added set the sound's rate and channels. A sound of more than two channels is kept as
// one, the mean of its channels. False, with nothing added, when the layout is not one of a sound
// (no channels, no rate, bytes that end within a frame) or differs from the bytes added before.
bool AppendPcm(DecodedSound &sound, const PcmLayout &layout, std::string_view bytes);

} // namespace vornik::engine
