#pragma once

#include <QByteArray>

namespace vornik::test {

// A mono 16-bit PCM WAV file of a sine tone: a real sound that the media player opens with no
// audio device. The media layer looks at the bytes, so the same file under any sound extension
// opens too.
QByteArray SineWave(int frequency, int milliseconds);

} // namespace vornik::test
