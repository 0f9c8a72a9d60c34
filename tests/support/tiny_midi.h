#pragma once

#include <QByteArray>

namespace vornik::test {

// A standard MIDI file of one note held for the time: the media interface plays it, and no system
// decoder makes sound samples of it.
QByteArray TinyMidi(int milliseconds);

} // namespace vornik::test
