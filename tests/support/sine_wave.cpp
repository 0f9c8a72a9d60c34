/*
 * Builds a whole WAV file in memory: sine samples at 8000 a second, then the RIFF header, format
 * chunk and data chunk around them.
 */
#include "support/sine_wave.h"

#include <QtEndian>

#include <bit>
#include <cmath>
#include <numbers>

namespace vornik::test {

QByteArray SineWave(int frequency, int milliseconds, WaveSamples samples)
{
    constexpr int kRate = 8000;
    constexpr quint16 kPcm = 1;
    constexpr quint16 kFloat = 3;
    const bool isFloat = samples == WaveSamples::Float32;
    const int bytesPerSample = isFloat ? 4 : (samples == WaveSamples::Pcm24 ? 3 : 2);
    // 150 ms gives 1200 samples. The 64-bit product keeps long durations from overflowing.
    const int count = int(qint64(kRate) * milliseconds / 1000);
    const auto le32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const auto le16 = [](quint16 value) {
        QByteArray bytes(2, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    QByteArray data;
    for (int i = 0; i < count; ++i) {
        // An amplitude of 12000 stays inside the 16-bit range. Float samples are that divided by
        // 32768, about 0.37 at the peak. 24-bit samples scale by 256 and keep the low three
        // little-endian bytes.
        const double value = 12000 * std::sin(2 * std::numbers::pi * frequency * i / kRate);
        if (isFloat)
            data += le32(std::bit_cast<quint32>(float(value / 32768)));
        else if (samples == WaveSamples::Pcm24)
            data += le32(quint32(qint32(value * 256))).left(3);
        else
            data += le16(quint16(qint16(value)));
    }

    // The RIFF size counts the 36 header bytes after it plus the data: 4 for "WAVE", 24 for the
    // fmt chunk and 8 for the data chunk's header.
    QByteArray wav = "RIFF" + le32(36 + data.size()) + "WAVE";
    // The sound is mono, so the byte rate and block align use one sample per frame.
    wav += "fmt " + le32(16) + le16(isFloat ? kFloat : kPcm) + le16(1) + le32(kRate) + le32(kRate * bytesPerSample)
           + le16(quint16(bytesPerSample)) + le16(quint16(8 * bytesPerSample));
    wav += "data" + le32(data.size()) + data;
    return wav;
}

} // namespace vornik::test
