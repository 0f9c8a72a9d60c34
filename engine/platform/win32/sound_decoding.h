#pragma once

#include "engine/core/audio/decoded_sound.h"

#include <string>
#include <vector>

namespace vornik::engine::win32 {

// The longest sound decoded whole, in seconds: a longer one (a whole piece of music) is left to the
// media interface rather than kept in memory.
inline constexpr int kMostDecodedSeconds = 300;

// Decodes the file's sound whole (a UTF-8 path) with the system's decoders (Media Foundation):
// MP3, WMA and whatever else the system knows. A file it cannot decode, or one longer than the
// limit, has the reason instead.
SoundReading DecodeSound(const std::string &file);

// The Windows game's reader: a WAV file the game's own reader takes is read by it, any other
// file is decoded by the system.
std::vector<SoundReading> ReadSoundFiles(const std::vector<std::string> &files);

} // namespace vornik::engine::win32
