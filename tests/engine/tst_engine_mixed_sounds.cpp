// What both platforms' sound boards share about the mixer: which files a voice plays (a WAV the
// mixer reads; any other file is handed back for the media layer), sounds played once started
// again, loops paused out of hearing and going on where they stopped until a new map, and the clock
// that moves the mixer on where no device takes its frames.
#include "engine/core/audio/mix_clock.h"
#include "engine/core/audio/mixed_sounds.h"
#include "support/sine_wave.h"

#include "core/project/paths.h"
#include "core/text/text_file.h"

#include <QtTest>

using namespace vornik;
using namespace vornik::engine;

namespace {

// The sine waves the tests write are at 8000 frames a second.
constexpr std::int64_t kWaveRate = 8000;

// A folder of sound files by kind: "wav" a WAV the mixer reads, "float" and "pcm24" WAVs of float
// and 24-bit samples, "text" no sound at all, "missing" none there.
class SoundFiles {
public:
    SoundFiles() { QVERIFY(m_folder.isValid()); }

    std::string file(const QString &kind)
    {
        const QString path = JoinPath(m_folder.path(), QStringLiteral("%1-%2.wav").arg(kind).arg(m_made++));
        if (kind == "wav")
            WriteFileBytes(path, test::SineWave(440, 500));
        else if (kind == "float")
            WriteFileBytes(path, test::SineWave(440, 500, test::WaveSamples::Float32));
        else if (kind == "pcm24")
            WriteFileBytes(path, test::SineWave(440, 500, test::WaveSamples::Pcm24));
        else if (kind == "text")
            WriteFileBytes(path, "RIFF not a sound");
        return path.toStdString();
    }

private:
    QTemporaryDir m_folder;
    int m_made = 0;
};

// How far into its sound the voice is, in the sound's frames.
std::int64_t FramesIn(const Voice &voice)
{
    return voice.position / Mixer::kRate;
}

} // namespace

class TestEngineMixedSounds : public QObject {
    Q_OBJECT

private slots:
    void clockGivesWhatIsDue_data();
    void clockGivesWhatIsDue();
    void clockDoesNotDrift_data();
    void clockDoesNotDrift();
    void mixerTakesOnlyWhatItReads_data();
    void mixerTakesOnlyWhatItReads();
    void soundPlayedOnceStartsAgain();
    void loopsPauseAndGoOn_data();
    void loopsPauseAndGoOn();
    void silenceStopsOnlySoundsPlayedOnce();
    void decoderTakesWhatWavReaderLeaves_data();
    void decoderTakesWhatWavReaderLeaves();
};

void TestEngineMixedSounds::clockGivesWhatIsDue_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<qint64>("given");   // frames given out before
    QTest::addColumn<qint64>("elapsed");   // milliseconds
    QTest::addColumn<qint64>("due");

    QTest::newRow("at the start") << 44100 << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("a second") << 44100 << qint64(0) << qint64(1000) << qint64(44100);
    QTest::newRow("part given out") << 44100 << qint64(22050) << qint64(1000) << qint64(22050);
    QTest::newRow("all given out") << 44100 << qint64(44100) << qint64(1000) << qint64(0);
    // A device queues ahead of the clock; lost then, the mixer waits for the clock.
    QTest::newRow("ahead of the clock") << 44100 << qint64(5292) << qint64(100) << qint64(0);
    QTest::newRow("part of a frame left for later") << 44100 << qint64(0) << qint64(1) << qint64(44);
    QTest::newRow("a device's own rate") << 48000 << qint64(960) << qint64(40) << qint64(960);
    QTest::newRow("an hour") << 44100 << qint64(0) << qint64(3600000) << qint64(158760000);
}

void TestEngineMixedSounds::clockGivesWhatIsDue()
{
    QFETCH(int, rate);
    QFETCH(qint64, given);
    QFETCH(qint64, elapsed);
    QFETCH(qint64, due);

    MixClock clock(rate);
    clock.gaveOut(given);
    QCOMPARE(clock.due(elapsed), due);
}

void TestEngineMixedSounds::clockDoesNotDrift_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("stepMs");

    QTest::newRow("7 ms frames at 44100") << 44100 << 7;
    QTest::newRow("16 ms frames at 44100") << 44100 << 16;
    QTest::newRow("1 ms at 22050") << 22050 << 1;
    QTest::newRow("3 ms at 11025") << 11025 << 3;
}

// Given out step by step as the clock goes, the frames add up to the clock's time exactly: the parts
// of a frame each step leaves are not lost.
void TestEngineMixedSounds::clockDoesNotDrift()
{
    QFETCH(int, rate);
    QFETCH(int, stepMs);

    MixClock clock(rate);
    qint64 total = 0;
    constexpr int kSteps = 1000;
    for (int step = 1; step <= kSteps; ++step) {
        const qint64 due = clock.due(qint64(step) * stepMs);
        clock.gaveOut(due);
        total += due;
    }
    QCOMPARE(total, qint64(kSteps) * stepMs * rate / 1000);
}

void TestEngineMixedSounds::mixerTakesOnlyWhatItReads_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("mixed");

    QTest::newRow("16-bit WAV") << "wav" << true;
    QTest::newRow("float WAV") << "float" << false;
    QTest::newRow("24-bit WAV") << "pcm24" << false;
    QTest::newRow("not a sound") << "text" << false;
    QTest::newRow("no such file") << "missing" << false;
}

// A WAV the mixer reads plays on a voice as it is heard; any other file is left to the media layer,
// played once or looping, with its loudness as it came.
void TestEngineMixedSounds::mixerTakesOnlyWhatItReads()
{
    QFETCH(QString, kind);
    QFETCH(bool, mixed);

    SoundFiles files;
    const std::string once = files.file(kind);
    const std::string loop = files.file(kind);
    const std::string wavLoop = files.file("wav");
    Mixer mixer;
    MixedSounds sounds(mixer);

    QCOMPARE(sounds.playOnce(once, Loudness{0.5, -0.25}), mixed);
    QCOMPARE(sounds.voice(once) != nullptr, mixed);
    QCOMPARE(sounds.volumeOf(once).has_value(), mixed);
    const std::vector<LoopingSound> others = sounds.setLoops({{loop, Loudness{0.75, 1}}, {wavLoop, Loudness{0.25, -1}}});
    QCOMPARE(others.size(), mixed ? std::size_t(0) : std::size_t(1));
    if (!mixed) {
        QCOMPARE(others.front().file, loop);
        QCOMPARE(others.front().heard.gain, 0.75);
        QCOMPARE(others.front().heard.pan, 1.0);
        return;
    }
    QCOMPARE(sounds.voice(once)->gain, 0.5);
    QCOMPARE(sounds.voice(once)->pan, -0.25);
    QVERIFY(!sounds.voice(once)->loops);
    for (const auto &[file, gain, pan] : {std::tuple(loop, 0.75, 1.0), std::tuple(wavLoop, 0.25, -1.0)}) {
        const Voice *voice = sounds.voice(file);
        QVERIFY(voice != nullptr);
        QVERIFY(voice->loops);
        QCOMPARE(voice->gain, gain);
        QCOMPARE(voice->pan, pan);
        QCOMPARE(sounds.volumeOf(file), std::optional<double>(gain));
    }
}

// The same sound again starts from its beginning on the one voice, not on a second beside the first.
void TestEngineMixedSounds::soundPlayedOnceStartsAgain()
{
    SoundFiles files;
    const std::string shot = files.file("wav");
    Mixer mixer;
    MixedSounds sounds(mixer);
    QVERIFY(sounds.playOnce(shot, Loudness{1, -1}));
    const std::vector<std::int16_t> first = mixer.mix(441);
    QCOMPARE(FramesIn(*sounds.voice(shot)), 441 * kWaveRate / Mixer::kRate);
    QVERIFY(sounds.playOnce(shot, Loudness{1, -1}));
    QCOMPARE(sounds.voice(shot)->position, 0);
    // One voice from the start sounds as the first did, not twice as loud.
    QCOMPARE(mixer.mix(441), first);
    QCOMPARE(sounds.volumeOf(shot), std::optional<double>(1));
}

void TestEngineMixedSounds::loopsPauseAndGoOn_data()
{
    QTest::addColumn<bool>("pausedFirst");   // out of hearing before the new map, or still heard
    QTest::addColumn<bool>("newMap");
    QTest::addColumn<bool>("sameVoice");   // the loop goes on where it was, rather than from its start

    QTest::newRow("paused, then heard again") << true << false << true;
    QTest::newRow("paused, then a new map") << true << true << false;
    QTest::newRow("heard through a new map") << false << true << true;
}

// A loop out of hearing pauses where it is and is silent; heard again it goes on from there, unless
// a new map began while it was paused.
void TestEngineMixedSounds::loopsPauseAndGoOn()
{
    QFETCH(bool, pausedFirst);
    QFETCH(bool, newMap);
    QFETCH(bool, sameVoice);

    SoundFiles files;
    const std::string hum = files.file("wav");
    const std::vector<LoopingSound> heard{{hum, Loudness{1, 0}}};
    Mixer mixer;
    MixedSounds sounds(mixer);
    sounds.setLoops(heard);
    mixer.mix(4410);
    const std::int64_t reached = sounds.voice(hum)->position;
    QVERIFY(reached > 0);
    if (pausedFirst) {
        QVERIFY(sounds.setLoops({}).empty());
        QVERIFY(sounds.voice(hum)->paused);
        QCOMPARE(sounds.volumeOf(hum), std::nullopt);
        QCOMPARE(mixer.mix(100), std::vector<std::int16_t>(200, 0));
        QCOMPARE(sounds.voice(hum)->position, reached);
    }
    if (newMap)
        sounds.forgetPaused();
    QCOMPARE(sounds.voice(hum) != nullptr, sameVoice);
    sounds.setLoops(heard);
    QVERIFY(!sounds.voice(hum)->paused);
    QCOMPARE(sounds.voice(hum)->position, sameVoice ? reached : 0);
}

// Play stopping (the menu, a video) silences the sounds played once; the loops are the session's to
// pause.
void TestEngineMixedSounds::silenceStopsOnlySoundsPlayedOnce()
{
    SoundFiles files;
    const std::string shot = files.file("wav");
    const std::string hum = files.file("wav");
    Mixer mixer;
    MixedSounds sounds(mixer);
    QVERIFY(sounds.playOnce(shot, Loudness{0.5, 1}));
    sounds.setLoops({{hum, Loudness{0.5, -1}}});
    sounds.silence();
    QVERIFY(sounds.voice(shot) == nullptr);
    QVERIFY(sounds.voice(hum) != nullptr);
    QVERIFY(!sounds.voice(hum)->paused);
    // Only the loop is heard, on its side.
    const std::vector<std::int16_t> mixed = mixer.mix(800);
    bool left = false;
    for (std::size_t i = 0; i < mixed.size(); i += 2) {
        QCOMPARE(mixed[i + 1], std::int16_t(0));
        left = left || mixed[i] != 0;
    }
    QVERIFY(left);
}

void TestEngineMixedSounds::decoderTakesWhatWavReaderLeaves_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("decoded");   // what the decoder makes of a file: "sound", "nothing" or "refused"
    QTest::addColumn<bool>("decoderAsked");
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("WAV the game reads") << "wav" << "sound" << false << qint64(4000) << QString();
    QTest::newRow("24-bit WAV decoded") << "pcm24" << "sound" << true << qint64(100) << QString();
    QTest::newRow("not a sound, refused") << "text" << "refused" << true << qint64(0) << QStringLiteral("не раскодирован");
    QTest::newRow("missing, refused") << "missing" << "refused" << true << qint64(0) << QStringLiteral("не раскодирован");
    QTest::newRow("decoded into nothing") << "float" << "nothing" << true << qint64(0) << QStringLiteral("в файле нет звука");
}

// The game's WAV reader reads what it takes; only the files it leaves go to the decoder, in their
// order, and a decoded sound without a single frame is refused, as the mixer has nothing to play.
void TestEngineMixedSounds::decoderTakesWhatWavReaderLeaves()
{
    QFETCH(QString, kind);
    QFETCH(QString, decoded);
    QFETCH(bool, decoderAsked);
    QFETCH(qint64, frames);
    QFETCH(QString, refusal);

    SoundFiles files;
    const std::string before = files.file("text");
    const std::string file = files.file(kind);
    std::vector<std::string> asked;
    const auto decode = [&](const std::vector<std::string> &names) {
        std::vector<SoundReading> readings;
        for (const std::string &name : names) {
            asked.push_back(name);
            SoundReading &reading = readings.emplace_back();
            if (decoded == "refused")
                reading.refusal = "не раскодирован";
            else
                reading.sound = {22050, 1, std::vector<std::int16_t>(decoded == "sound" ? 100 : 0, 7)};
        }
        return readings;
    };
    const std::vector<SoundReading> readings = ReadWavOrDecode({before, file}, decode);
    QCOMPARE(readings.size(), std::size_t(2));
    const std::vector<std::string> expectedAsked = decoderAsked ? std::vector{before, file} : std::vector{before};
    QCOMPARE(asked, expectedAsked);
    const SoundReading &reading = readings[1];
    QCOMPARE(QString::fromStdString(reading.refusal), refusal);
    QCOMPARE(qint64(reading.sound.frames()), frames);
    if (reading.ok())
        QCOMPARE(reading.sound.rate, decoderAsked ? 22050 : int(kWaveRate));
}

QTEST_MAIN(TestEngineMixedSounds)
#include "tst_engine_mixed_sounds.moc"
