#pragma once

#include <QByteArray>

namespace vornik::test {

// A mono WAV file of a sine tone, 16-bit PCM unless asked otherwise: a real sound that the media player opens with no
// audio device. The media layer looks at the bytes, so the same file under any sound extension
// opens too.
// How the wave's samples are written.
enum class WaveSamples {
    Pcm16,
    Float32,   // IEEE float: the media layer plays it, the game's own mixer leaves it to that layer
    Pcm24,     // 24-bit PCM: the mixer leaves it to the media layer too, which opens it under wine
};

QByteArray SineWave(int frequency, int milliseconds, WaveSamples samples = WaveSamples::Pcm16);

} // namespace vornik::test
