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

// The WAV file's sound, or why it is not one the mixer plays (then the sound goes the media layer's
// way instead).
struct WavReading {
    DecodedSound sound;
    std::string refusal;   // empty when the sound was read

    bool ok() const { return refusal.empty(); }
};

// Reads RIFF WAV bytes of PCM samples, 8-bit unsigned or 16-bit signed, mono or stereo, at any rate.
WavReading ReadWav(std::string_view bytes);

} // namespace vornik::engine
