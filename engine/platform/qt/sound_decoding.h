#pragma once

#include "engine/core/audio/decoded_sound.h"

#include <chrono>
#include <string>
#include <vector>

class QAudioBuffer;

namespace vornik::engine {

// How long the decoder may take over one file before it is left to the media layer.
inline constexpr std::chrono::milliseconds kDecodeLimit{5000};

// Adds the decoder's buffer to the sound; false when its sample format is none the sound takes or
// its rate or channels differ from the buffers before.
bool AppendBuffer(DecodedSound &sound, const QAudioBuffer &buffer);

// Reads each file's sound whole (UTF-8 paths), in the order given: a WAV file the game's own reader takes is
// read by it, any other file is decoded by the media layer's decoder, a few files at once, each in
// at most the time limit. A file neither takes, or one whose decoding runs past the limit, has the
// reason instead.
std::vector<SoundReading> ReadSoundFiles(const std::vector<std::string> &files, std::chrono::milliseconds limit = kDecodeLimit);

} // namespace vornik::engine
