#pragma once

#include "engine/core/audio/decoded_sound.h"

#include <string_view>

namespace vornik::engine {

// Reads RIFF WAV bytes of PCM samples, 8-bit unsigned or 16-bit signed, mono or stereo, at any rate.
SoundReading ReadWav(std::string_view bytes);

} // namespace vornik::engine
