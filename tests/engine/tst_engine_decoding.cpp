// Sound files other than the WAV files the game reads itself (MP3, WMA, MIDI, a WAV of float
// samples) are decoded whole by the media layer's decoder and mixed from their side like any WAV
// sound; a file the decoder cannot read (a broken file) goes to the media layer with a volume only,
// in bounded time, and its problem is told.
#include "engine/core/assets/problem_log.h"
#include "engine/core/world/level_sounds.h"
#include "engine/platform/qt/sound_board.h"
#include "engine/platform/qt/sound_decoding.h"
#include "support/broken_sound.h"
#include "support/game_project.h"
#include "support/sine_wave.h"

#include "core/project/paths.h"
#include "core/text/text_file.h"

#include <QAudioBuffer>
#include <QElapsedTimer>
#include <QtTest>

#include <cmath>

using namespace vornik;
using namespace vornik::engine;

namespace {

// A MIDI file of one crotchet at the standard tempo: half a second.
QByteArray OneNoteMidi()
{
    const QByteArray track = QByteArray::fromHex("00903c40" "60803c40" "00ff2f00");
    return QByteArray::fromHex("4d546864" "00000006" "0000" "0001" "0060") + "MTrk"
           + QByteArray::fromHex(QByteArray::number(int(track.size()), 16).rightJustified(8, '0')) + track;
}

// The sound file of the kind, written into the folder or taken from the fixtures; "here": named
// from the working folder, as the game names its files from the project's folder.
QString SoundFile(const QString &folder, const QString &kind)
{
    const QDir fixtures(QStringLiteral(VORNIK_ENGINE_FIXTURES));
    if (kind == "mp3" || kind == "wma")
        return fixtures.filePath("tone." + kind);
    if (kind == "mp3 here")
        return "./tone.mp3";
    const QString file = JoinPath(folder, "sound." + kind.section(' ', 0, 0));
    if (kind == "wav")
        WriteFileBytes(file, test::SineWave(440, 500));
    else if (kind == "wav float")
        WriteFileBytes(file, test::SineWave(440, 500, test::WaveSamples::Float32));
    else if (kind == "mp3 broken")
        WriteFileBytes(file, test::BrokenMp3());
    else if (kind == "mid")
        WriteFileBytes(file, OneNoteMidi());
    else if (kind == "wma text")
        WriteFileBytes(file, QByteArray("не звук, а текст\n").repeated(40));
    return file;
}

// The fixtures' folder as the working folder, as the game names its files from the project's
// folder, and a folder for the sound files written, for as long as it lives.
struct FixtureFolder {
    FixtureFolder() : before(QDir::currentPath()), entered(QDir::setCurrent(QStringLiteral(VORNIK_ENGINE_FIXTURES))) {}
    ~FixtureFolder() { QDir::setCurrent(before); }
    bool isValid() const { return entered && folder.isValid(); }

    QString before;
    bool entered;
    QTemporaryDir folder;
};

// The loudest sample of the sound.
int Peak(const DecodedSound &sound)
{
    int peak = 0;
    for (const std::int16_t sample : sound.samples)
        peak = std::max(peak, std::abs(int(sample)));
    return peak;
}

} // namespace

class TestEngineDecoding : public QObject {
    Q_OBJECT

private slots:
    void buffersBecomeSounds_data();
    void buffersBecomeSounds();
    void filesAreReadWhole_data();
    void filesAreReadWhole();
    void boardMixesWhatIsDecoded_data();
    void boardMixesWhatIsDecoded();
    void decodingTakesBoundedTime();
    void levelNamesItsSounds();
};

void TestEngineDecoding::buffersBecomeSounds_data()
{
    QTest::addColumn<int>("format");   // QAudioFormat::SampleFormat
    QTest::addColumn<int>("channels");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("samples");   // none: the buffer is refused

    const auto ints16 = [](std::initializer_list<qint16> values) {
        QByteArray bytes;
        for (const qint16 value : values)
            bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
        return bytes;
    };
    const auto ints32 = [](std::initializer_list<qint32> values) {
        QByteArray bytes;
        for (const qint32 value : values)
            bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
        return bytes;
    };
    const auto floats = [](std::initializer_list<float> values) {
        QByteArray bytes;
        for (const float value : values)
            bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
        return bytes;
    };
    QTest::newRow("unsigned 8 bits") << int(QAudioFormat::UInt8) << 1 << QByteArray::fromHex("0080ff")
                                     << QList<int>{-32768, 0, 32512};
    QTest::newRow("16 bits, stereo") << int(QAudioFormat::Int16) << 2 << ints16({-5, 7, 32767, -32768})
                                     << QList<int>{-5, 7, 32767, -32768};
    QTest::newRow("32 bits: the upper half") << int(QAudioFormat::Int32) << 1 << ints32({0x7fffffff, -65536, 0x12345})
                                             << QList<int>{32767, -1, 1};
    QTest::newRow("float, clipped past full") << int(QAudioFormat::Float) << 1 << floats({1.0f, -1.0f, 0.5f, 2.0f, -3.0f})
                                              << QList<int>{32767, -32768, 16384, 32767, -32768};
    QTest::newRow("six channels kept as one, their mean") << int(QAudioFormat::Int16) << 6
                                                           << ints16({600, 0, 0, 0, 0, 0, -60, -60, -60, -60, -60, -60})
                                                           << QList<int>{100, -60};
    QTest::newRow("no sample format") << int(QAudioFormat::Unknown) << 1 << ints16({1, 2}) << QList<int>();
    QTest::newRow("a frame cut short") << int(QAudioFormat::Int16) << 2 << ints16({1, 2, 3}) << QList<int>();
}

// Whatever sample format the decoder hands over, the sound holds the same 16-bit values.
void TestEngineDecoding::buffersBecomeSounds()
{
    QFETCH(int, format);
    QFETCH(int, channels);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, samples);

    QAudioFormat layout;
    layout.setSampleRate(22050);
    layout.setChannelCount(channels);
    layout.setSampleFormat(static_cast<QAudioFormat::SampleFormat>(format));
    DecodedSound sound;
    QCOMPARE(AppendBuffer(sound, QAudioBuffer(bytes, layout)), !samples.isEmpty());
    QCOMPARE(QList<int>(sound.samples.begin(), sound.samples.end()), samples);
    if (!samples.isEmpty()) {
        QCOMPARE(sound.rate, 22050);
        QCOMPARE(sound.channels, channels <= 2 ? channels : 1);
    }
}

void TestEngineDecoding::filesAreReadWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("leastPeak");   // of a sound read: the synthesizer plays the note softly

    QTest::newRow("WAV of 16 bits") << "wav" << true << 8000;
    QTest::newRow("WAV of float samples") << "wav float" << true << 8000;
    QTest::newRow("MP3") << "mp3" << true << 8000;
    QTest::newRow("MP3 named from the working folder") << "mp3 here" << true << 8000;
    QTest::newRow("WMA, stereo") << "wma" << true << 8000;
    // Debian's GStreamer synthesizes MIDI with the General MIDI sound font its packages bring.
    QTest::newRow("MIDI through the synthesizer") << "mid" << true << 100;
    QTest::newRow("broken MP3") << "mp3 broken" << false << 0;
    QTest::newRow("text named WMA") << "wma text" << false << 0;
}

// A sound read whole lasts about as long as the half-second tone or note it was made of (an MP3
// encoder adds a little silence), and is not silent.
void TestEngineDecoding::filesAreReadWhole()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QFETCH(int, leastPeak);

    const FixtureFolder here;
    QVERIFY(here.isValid());
    const std::vector<SoundReading> readings = ReadSoundFiles({SoundFile(here.folder.path(), kind).toStdString()});
    QCOMPARE(readings.size(), std::size_t(1));
    const SoundReading &reading = readings.front();
    QVERIFY2(reading.ok() == read, reading.refusal.c_str());
    if (!read)
        return;
    const double seconds = double(reading.sound.frames()) / reading.sound.rate;
    QVERIFY2(std::abs(seconds - 0.5) < 0.1, qPrintable(QString::number(seconds)));
    QVERIFY2(Peak(reading.sound) > leastPeak, qPrintable(QString::number(Peak(reading.sound))));
}

void TestEngineDecoding::boardMixesWhatIsDecoded_data()
{
    filesAreReadWhole_data();
}

// A sound from the right, played once and looping: what the board reads whole its mixer plays on
// the right; anything else its media layer plays as loud, and says why it cannot when it cannot.
void TestEngineDecoding::boardMixesWhatIsDecoded()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);

    const FixtureFolder here;
    QVERIFY(here.isValid());
    const QString file = SoundFile(here.folder.path(), kind);
    SoundBoard board;
    TickEvents events;
    events.play(file.toStdString(), Loudness{0.5, 1});
    QElapsedTimer clock;
    clock.start();
    board.play(events);
    // Read or given up by the decoder itself, not left at the time limit.
    QVERIFY2(clock.elapsed() < kDecodeLimit.count(), qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(board.volumeOf(file), 0.5);
    QCOMPARE(board.mixed(file) != nullptr, read);
    if (read) {
        QCOMPARE(board.mixed(file)->pan, 1.0);
        const std::vector<std::int16_t> mixed = board.mixer().mix(4000);
        double sides[2] = {0, 0};
        for (std::size_t i = 0; i < mixed.size(); ++i)
            sides[i % 2] += std::abs(double(mixed[i]));
        QVERIFY2(sides[1] > 1000 * sides[0] + 1, qPrintable(QString("%1 %2").arg(sides[0]).arg(sides[1])));
    } else {
        QStringList told;
        QTRY_VERIFY_WITH_TIMEOUT(!(told += board.takeFailures()).isEmpty(), 10000);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.front().contains(file), qPrintable(told.front()));
    }

    SoundBoard looping;
    looping.setLoops({{file.toStdString(), Loudness{0.25, -1}}});
    QCOMPARE(looping.volumeOf(file), 0.25);
    QCOMPARE(looping.mixed(file) != nullptr, read);
    QCOMPARE(looping.looping(file) == nullptr, read);
    if (read)
        QCOMPARE(looping.mixed(file)->pan, -1.0);
}

// A decoder that does not finish in time is let go, and the file goes the media layer's way.
void TestEngineDecoding::decodingTakesBoundedTime()
{
    const std::string mp3 = SoundFile({}, "mp3").toStdString();
    QElapsedTimer clock;
    clock.start();
    const std::vector<SoundReading> readings = ReadSoundFiles({mp3, mp3, mp3}, std::chrono::milliseconds(0));
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    for (const SoundReading &reading : readings)
        QVERIFY(!reading.ok());
}

// What the game reads while a map starts: the sounds of the objects on it, of the weapons in use
// and of being hurt; not the walking sound, which the media layer plays, nor a weapon's not in use.
void TestEngineDecoding::levelNamesItsSounds()
{
    test::GameProject project;
    const QHash<QChar, QString> legend = project.addObjectsOfEveryKind();
    project.drawMap("Карта1", {"######", "#PS.E#", "######"}, legend);
    project.setSetting("Игрок", "Weapon", "1", "1");
    project.setSetting("Игрок", "Weapon", "2", "0");
    QStringList expected;
    for (const auto &[object, file, named] : {std::tuple("Сирена", "Звук.wav", true), std::tuple("Солдат", "Звук.mp3", true),
                                              std::tuple("Игрок", "Оружие1.wma", true), std::tuple("Игрок", "Урон.mid", true),
                                              std::tuple("Игрок", "Оружие2.wav", false), std::tuple("Игрок", "Ходьба.wav", false),
                                              std::tuple("Аптечка", "Звук.wav", false)}) {
        const QString path = project.objectFile(object, file);
        WriteFileBytes(path, test::SineWave(440, 50));
        if (named)
            expected << path;
    }

    ProblemLog problems;
    const std::unique_ptr<Level> level = LoadLevel(project.folder().toStdString(), "Карта1", std::nullopt, problems);
    QStringList named;
    for (const std::string &file : SoundsOf(*level))
        named << QString::fromStdString(file);
    named.sort();
    expected.sort();
    QCOMPARE(named, expected);
}

QTEST_MAIN(TestEngineDecoding)
#include "tst_engine_decoding.moc"
