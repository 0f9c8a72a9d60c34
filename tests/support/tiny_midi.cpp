#include "support/tiny_midi.h"

#include <algorithm>

namespace vornik::test {

namespace {

// At the default tempo of 120 beats a minute, 480 ticks a beat make 960 ticks a second.
constexpr int kTicksPerBeat = 480;
constexpr int kTicksPerSecond = 960;

void AppendBigEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
}

// A delta time as MIDI writes it: seven bits a byte, the highest first, each but the last marked.
void AppendDelta(QByteArray &bytes, quint32 ticks)
{
    QByteArray reversed(1, char(ticks & 0x7f));
    for (ticks >>= 7; ticks > 0; ticks >>= 7)
        reversed.append(char(0x80 | (ticks & 0x7f)));
    std::reverse(reversed.begin(), reversed.end());
    bytes.append(reversed);
}

} // namespace

QByteArray TinyMidi(int milliseconds)
{
    QByteArray track;
    AppendDelta(track, 0);
    track.append(QByteArray::fromHex("903c64"));   // middle C on, loud
    AppendDelta(track, quint32(milliseconds) * kTicksPerSecond / 1000);
    track.append(QByteArray::fromHex("803c00"));   // and off
    AppendDelta(track, 0);
    track.append(QByteArray::fromHex("ff2f00"));   // the track's end
    QByteArray file("MThd");
    AppendBigEndian(file, 6, 4);
    AppendBigEndian(file, 0, 2);   // one track
    AppendBigEndian(file, 1, 2);
    AppendBigEndian(file, kTicksPerBeat, 2);
    file.append("MTrk");
    AppendBigEndian(file, quint32(track.size()), 4);
    return file + track;
}

} // namespace vornik::test
