// WAV files the mixer plays itself: PCM of 8 or 16 bits, one or two channels, any rate; any other
// file is refused with a reason, and its sound goes the media layer's way.
#include "engine/core/audio/wav_file.h"

#include <QtTest>

#include <string>

using namespace vornik::engine;

namespace {

// Writes the low size bytes of value, least significant first, as RIFF stores its integers; for
// example, Little(8000, 4) gives the bytes 0x40 0x1f 0x00 0x00.
std::string Little(std::uint32_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xff);
    return bytes;
}

// The fields of a WAV file's header, as written into it.
struct Header {
    // Tag 1 is PCM; the rows that use 2 and 3 are refused. The defaults make 16-bit mono at 8000.
    int tag = 1;
    int channels = 1;
    int rate = 8000;
    int bits = 16;
};

// The size field counts only the body. An odd body gets one zero byte after it, so the next chunk
// starts on an even offset; Chunk("data", "\x80\x40\xc0") is 12 bytes with a size of 3.
std::string Chunk(const std::string &id, const std::string &body)
{
    return id + Little(std::uint32_t(body.size()), 4) + body + (body.size() % 2 ? std::string(1, '\0') : std::string());
}

// Byte rate and block align come from the same frame size; for 16-bit stereo at 44100 that is 4
// bytes a frame and 176400 bytes a second. With no channels both are 0.
std::string Format(const Header &header)
{
    const int frameSize = header.channels * header.bits / 8;
    return Chunk("fmt ", Little(header.tag, 2) + Little(header.channels, 2) + Little(header.rate, 4)
                             + Little(header.rate * frameSize, 4) + Little(frameSize, 2) + Little(header.bits, 2));
}

QByteArray Riff(const std::string &chunks)
{
    // The RIFF size counts "WAVE" and the chunks, which is the file's length less its first 8
    // bytes.
    const std::string wav = "RIFF" + Little(std::uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks;
    return QByteArray::fromStdString(wav);
}

std::string Samples16(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        bytes += Little(std::uint32_t(std::uint16_t(std::int16_t(value))), 2);
    return bytes;
}

} // namespace

class TestEngineWav : public QObject {
    Q_OBJECT

private slots:
    void readsPcm_data();
    void readsPcm();
    void refusesOthers_data();
    void refusesOthers();
    void joinsPiecesOfOneLayout_data();
    void joinsPiecesOfOneLayout();
};

void TestEngineWav::readsPcm_data()
{
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<int>>("samples");

    // 16 bits come back unchanged, up to both ends of the range.
    QTest::newRow("16-bit mono") << Riff(Format({}) + Chunk("data", Samples16({0, 1000, -1000, 32767, -32768})))
                                 << 8000 << 1 << QList<int>{0, 1000, -1000, 32767, -32768};
    QTest::newRow("16-bit stereo at 44100") << Riff(Format({1, 2, 44100, 16}) + Chunk("data", Samples16({100, -200, 300, -400})))
                                            << 44100 << 2 << QList<int>{100, -200, 300, -400};
    // 8-bit samples are unsigned around 128.
    QTest::newRow("8-bit mono at 11025") << Riff(Format({1, 1, 11025, 8}) + Chunk("data", std::string("\x80\x00\xff\x81", 4)))
                                         << 11025 << 1 << QList<int>{0, -32768, 32512, 256};
    // An 8-bit sample becomes (byte - 128) * 256: 0x40 gives -16384 and 0xc0 gives 16384, and the
    // four bytes are two frames, left then right. A plain literal is enough here because no byte
    // is zero.
    QTest::newRow("8-bit stereo") << Riff(Format({1, 2, 22050, 8}) + Chunk("data", "\x80\x40\xc0\x80"))
                                  << 22050 << 2 << QList<int>{0, -16384, 16384, 0};
    // An odd-sized chunk has a pad byte before the next one.
    QTest::newRow("8-bit, odd length padded") << Riff(Format({1, 1, 22050, 8}) + Chunk("data", "\x80\x40\xc0") + Chunk("LIST", "ab"))
                                              << 22050 << 1 << QList<int>{0, -16384, 16384};
    // Other chunks come before and between, the odd-sized one with its pad byte.
    QTest::newRow("list chunks around") << Riff(Chunk("LIST", "abc") + Format({}) + Chunk("fact", "12345") + Chunk("data", Samples16({7, -7})))
                                        << 8000 << 1 << QList<int>{7, -7};
}

void TestEngineWav::readsPcm()
{
    QFETCH(QByteArray, wav);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(QList<int>, samples);

    // The reader takes the whole file as bytes in memory.
    const SoundReading reading = ReadWav(wav.toStdString());
    QVERIFY2(reading.ok(), reading.refusal.c_str());
    QCOMPARE(reading.sound.rate, rate);
    QCOMPARE(reading.sound.channels, channels);
    // Samples come back interleaved, at the 16-bit range whatever the file's width.
    QCOMPARE(QList<int>(reading.sound.samples.begin(), reading.sound.samples.end()), samples);
    // Four stereo samples make two frames.
    QCOMPARE(reading.sound.frames(), std::size_t(samples.size() / channels));
}

void TestEngineWav::refusesOthers_data()
{
    QTest::addColumn<QByteArray>("wav");

    // A valid data chunk of four 16-bit samples, so the rows that use it fail only for their
    // header.
    const std::string data = Chunk("data", Samples16({1, 2, 3, 4}));
    QTest::newRow("not RIFF") << QByteArray("ID3\x03 an mp3 file with tags");
    // The RIFF size of 4 covers the form type alone, and that form is not WAVE.
    QTest::newRow("RIFF but not WAVE") << QByteArray("RIFF\x04\x00\x00\x00AVI ");
    QTest::newRow("only the word RIFF") << QByteArray("RIFF");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no format") << Riff(data);
    QTest::newRow("no data") << Riff(Format({}));
    // The format body holds only the tag and the channels, 4 bytes of the 16 that Format writes.
    QTest::newRow("short format") << Riff(Chunk("fmt ", Little(1, 2) + Little(1, 2)) + data);
    QTest::newRow("compressed (ADPCM)") << Riff(Format({2, 1, 8000, 16}) + data);
    QTest::newRow("float samples") << Riff(Format({3, 1, 8000, 32}) + Chunk("data", std::string(16, '\0')));
    // Twelve bytes are four whole 3-byte samples, so only the width is at fault.
    QTest::newRow("24-bit") << Riff(Format({1, 1, 8000, 24}) + Chunk("data", std::string(12, '\0')));
    // Twenty-four bytes are two whole frames of six 16-bit samples, so only the channel count is
    // at fault.
    QTest::newRow("six channels") << Riff(Format({1, 6, 8000, 16}) + Chunk("data", std::string(24, '\0')));
    QTest::newRow("no channels") << Riff(Format({1, 0, 8000, 16}) + data);
    QTest::newRow("rate 0") << Riff(Format({1, 1, 0, 16}) + data);
    QTest::newRow("no samples") << Riff(Format({}) + Chunk("data", ""));
    // A single byte, padded to two by Chunk, is not a whole 16-bit sample.
    QTest::newRow("half a 16-bit sample") << Riff(Format({}) + Chunk("data", "\x01"));
    // Three samples are one and a half stereo frames.
    QTest::newRow("half a stereo frame") << Riff(Format({1, 2, 8000, 16}) + Chunk("data", Samples16({1, 2, 3})));
    QByteArray truncated = Riff(Format({}) + data);
    // Cutting 3 bytes leaves the data chunk claiming 8 bytes with 5 left.
    truncated.chop(3);
    QTest::newRow("data cut short") << truncated;
    // The size field claims almost 4 GiB while 4 bytes follow.
    QTest::newRow("chunk size past the end") << Riff(Format({}) + "data" + Little(0xfffffff0u, 4) + Samples16({1, 2}));
}

void TestEngineWav::refusesOthers()
{
    QFETCH(QByteArray, wav);

    const SoundReading reading = ReadWav(wav.toStdString());
    QVERIFY(!reading.ok());
    // A refused file leaves no samples behind.
    QVERIFY(reading.sound.samples.empty());
}

void TestEngineWav::joinsPiecesOfOneLayout_data()
{
    QTest::addColumn<int>("rate");   // of the second piece; the first is mono at 8000
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<int>>("samples");   // the sound after both pieces

    // The second piece's six samples follow the first piece's two.
    QTest::newRow("the same layout: joined") << 8000 << 1 << QList<int>{5, -5, 9, -9, 6, -6, 3, -3};
    // Each three-sample frame comes out as one mono sample, the frame's mean: (9 - 9 + 6) / 3 = 2
    // and (-6 + 3 - 3) / 3 = -2.
    QTest::newRow("many channels, kept as one: joined") << 8000 << 3 << QList<int>{5, -5, 2, -2};
    QTest::newRow("another rate: refused") << 16000 << 1 << QList<int>{5, -5};
    QTest::newRow("stereo after mono: refused") << 8000 << 2 << QList<int>{5, -5};
}

// A sound handed over in pieces, as a decoder does, is one sound while its layout stays; a piece
// of another layout is refused and adds nothing.
void TestEngineWav::joinsPiecesOfOneLayout()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(QList<int>, samples);

    // The sound starts empty, so the first piece gives it its layout.
    DecodedSound sound;
    QVERIFY(AppendPcm(sound, {8000, 1, SampleFormat::Int16}, Samples16({5, -5})));
    // The second piece is expected to be taken exactly when the row expects more than the first
    // piece's two samples.
    QCOMPARE(AppendPcm(sound, {rate, channels, SampleFormat::Int16}, Samples16({9, -9, 6, -6, 3, -3})), samples.size() > 2);
    QCOMPARE(QList<int>(sound.samples.begin(), sound.samples.end()), samples);
    // Joined or refused, the layout stays that of the first piece.
    QCOMPARE(sound.rate, 8000);
    QCOMPARE(sound.channels, 1);
}

QTEST_MAIN(TestEngineWav)
#include "tst_engine_wav.moc"
