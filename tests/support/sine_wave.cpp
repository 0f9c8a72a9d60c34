#include "support/sine_wave.h"

#include <QtEndian>

#include <cmath>
#include <numbers>

namespace vornik::test {

QByteArray SineWave(int frequency, int milliseconds)
{
    constexpr int kRate = 8000;
    constexpr int kBytesPerSample = 2;
    const int samples = kRate * milliseconds / 1000;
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
    for (int i = 0; i < samples; ++i)
        data += le16(quint16(qint16(12000 * std::sin(2 * std::numbers::pi * frequency * i / kRate))));

    QByteArray wav = "RIFF" + le32(36 + data.size()) + "WAVE";
    wav += "fmt " + le32(16) + le16(1) + le16(1) + le32(kRate) + le32(kRate * kBytesPerSample)
           + le16(kBytesPerSample) + le16(16);
    wav += "data" + le32(data.size()) + data;
    return wav;
}

} // namespace vornik::test
