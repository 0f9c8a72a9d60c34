// The mixer that lets sounds be heard from the left or the right: each voice split between the sides
// at equal power, voices summed and clipped, sounds played once ending, loops wrapping, and every
// rate brought to the output's without changing how long a sound lasts.
#include "engine/core/audio/mixer.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using namespace vornik::engine;

namespace {

std::shared_ptr<const DecodedSound> Sound(int rate, std::vector<std::int16_t> samples, int channels = 1)
{
    return std::make_shared<const DecodedSound>(DecodedSound{rate, channels, std::move(samples)});
}

// A steady sound: the same value throughout, so only gain and pan shape what is heard.
std::shared_ptr<const DecodedSound> Steady(int value, int frames, int rate = Mixer::kRate)
{
    return Sound(rate, std::vector<std::int16_t>(std::size_t(frames), std::int16_t(value)));
}

Voice VoiceOf(std::shared_ptr<const DecodedSound> sound, double gain = 1, double pan = -1, bool loops = false)
{
    Voice voice;
    voice.sound = std::move(sound);
    voice.gain = gain;
    voice.pan = pan;
    voice.loops = loops;
    return voice;
}

// One side of the mixed frames.
QList<int> Side(const std::vector<std::int16_t> &mixed, int side)
{
    QList<int> values;
    for (std::size_t i = std::size_t(side); i < mixed.size(); i += 2)
        values << mixed[i];
    return values;
}

} // namespace

class TestEngineMixer : public QObject {
    Q_OBJECT

private slots:
    void sidesAtEqualPower_data();
    void sidesAtEqualPower();
    void voicesSumAndClip_data();
    void voicesSumAndClip();
    void soundPlayedOnceEnds_data();
    void soundPlayedOnceEnds();
    void interpolatesBetweenFrames_data();
    void interpolatesBetweenFrames();
    void changesTakeEffectOnTheNextMix();
};

void TestEngineMixer::sidesAtEqualPower_data()
{
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("pan");
    QTest::addColumn<double>("left");   // of the sound's value
    QTest::addColumn<double>("right");

    const double half = std::sqrt(0.5);
    QTest::newRow("all left") << 1.0 << -1.0 << 1.0 << 0.0;
    QTest::newRow("centre") << 1.0 << 0.0 << half << half;
    QTest::newRow("all right") << 1.0 << 1.0 << 0.0 << 1.0;
    QTest::newRow("half right") << 1.0 << 0.5 << std::cos(3 * std::numbers::pi / 8) << std::sin(3 * std::numbers::pi / 8);
    QTest::newRow("quarter loud, left") << 0.25 << -1.0 << 0.25 << 0.0;
    QTest::newRow("half loud, centre") << 0.5 << 0.0 << 0.5 * half << 0.5 * half;
    QTest::newRow("silent") << 0.0 << 0.3 << 0.0 << 0.0;
    QTest::newRow("past the right: all right") << 1.0 << 3.0 << 0.0 << 1.0;
}

void TestEngineMixer::sidesAtEqualPower()
{
    QFETCH(double, gain);
    QFETCH(double, pan);
    QFETCH(double, left);
    QFETCH(double, right);

    constexpr int kValue = 20000;
    Mixer mixer;
    mixer.start(VoiceOf(Steady(kValue, 100), gain, pan));
    const std::vector<std::int16_t> mixed = mixer.mix(100);
    for (const auto &[side, share] : {std::pair(0, left), std::pair(1, right)})
        for (const int value : Side(mixed, side))
            QVERIFY2(std::abs(value - kValue * share) <= 1, qPrintable(QString("side %1: %2").arg(side).arg(value)));
    // The power of both sides together is the power of the sound at its gain, wherever it comes from.
    const double power = std::pow(mixed[0], 2) + std::pow(mixed[1], 2);
    QVERIFY2(std::abs(std::sqrt(power) - kValue * gain) <= 2, qPrintable(QString::number(std::sqrt(power))));
}

void TestEngineMixer::voicesSumAndClip_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("left");

    QTest::newRow("summed") << 10000 << 5000 << 15000;
    QTest::newRow("cancelling") << 20000 << -20000 << 0;
    QTest::newRow("clipped at the top") << 30000 << 10000 << 32767;
    QTest::newRow("clipped at the bottom") << -30000 << -10000 << -32768;
}

void TestEngineMixer::voicesSumAndClip()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, left);

    Mixer mixer;
    mixer.start(VoiceOf(Steady(first, 10)));
    mixer.start(VoiceOf(Steady(second, 10)));
    const std::vector<std::int16_t> mixed = mixer.mix(10);
    QCOMPARE(Side(mixed, 0), QList<int>(10, left));
    QCOMPARE(Side(mixed, 1), QList<int>(10, 0));
}

void TestEngineMixer::soundPlayedOnceEnds_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("heard");   // frames of the output it lasts

    QTest::newRow("at the output's rate") << 44100 << 441 << 441;
    QTest::newRow("8000: a tenth of a second") << 8000 << 800 << 4410;
    QTest::newRow("11025: four times as many") << 11025 << 300 << 1200;
    QTest::newRow("22050: twice as many") << 22050 << 1000 << 2000;
    QTest::newRow("48000: fewer") << 48000 << 4800 << 4410;
    QTest::newRow("96000: half, rounded up") << 96000 << 3 << 2;
    QTest::newRow("one frame") << 8000 << 1 << 6;
}

// A sound played once lasts as long at the output's rate as at its own, then ends and is dropped.
void TestEngineMixer::soundPlayedOnceEnds()
{
    QFETCH(int, rate);
    QFETCH(int, frames);
    QFETCH(int, heard);

    Mixer mixer;
    const Mixer::VoiceId id = mixer.start(VoiceOf(Steady(12000, frames, rate)));
    QList<int> left = Side(mixer.mix(heard - 1), 0);
    QVERIFY(mixer.voice(id) != nullptr);
    left += Side(mixer.mix(100 + 1), 0);
    QVERIFY(mixer.voice(id) == nullptr);
    QCOMPARE(left.mid(0, heard), QList<int>(heard, 12000));
    QCOMPARE(left.mid(heard), QList<int>(100, 0));
}

void TestEngineMixer::interpolatesBetweenFrames_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<QList<int>>("samples");
    QTest::addColumn<bool>("loops");
    QTest::addColumn<QList<int>>("left");

    QTest::newRow("once at half the rate") << 22050 << QList<int>{0, 10000, 20000} << false
                                           << QList<int>{0, 5000, 10000, 15000, 20000, 20000, 0, 0};
    QTest::newRow("loop at the output's rate") << 44100 << QList<int>{1000, 2000, 3000, 4000} << true
                                               << QList<int>{1000, 2000, 3000, 4000, 1000, 2000, 3000, 4000, 1000};
    // Between its last frame and its first, a loop goes back smoothly.
    QTest::newRow("loop at half the rate") << 22050 << QList<int>{0, 10000} << true
                                           << QList<int>{0, 5000, 10000, 5000, 0, 5000, 10000, 5000};
    QTest::newRow("loop at a quarter of the rate") << 11025 << QList<int>{0, 8000} << true
                                                   << QList<int>{0, 2000, 4000, 6000, 8000, 6000, 4000, 2000, 0, 2000};
    // Two thirds of a frame a step: the loop's end falls between two steps, and the next goes on
    // from where the step took it.
    QTest::newRow("loop at two thirds of the rate") << 29400 << QList<int>{0, 3000, 6000} << true
                                                    << QList<int>{0, 2000, 4000, 6000, 2000, 1000, 3000, 5000, 4000, 0};
    QTest::newRow("stereo taken together") << 44100 << QList<int>{1000, 3000, -500, -1500} << false
                                           << QList<int>{2000, -1000, 0};
}

void TestEngineMixer::interpolatesBetweenFrames()
{
    QFETCH(int, rate);
    QFETCH(QList<int>, samples);
    QFETCH(bool, loops);
    QFETCH(QList<int>, left);

    const bool stereo = QByteArray(QTest::currentDataTag()).startsWith("stereo");
    Mixer mixer;
    const Mixer::VoiceId id = mixer.start(VoiceOf(Sound(rate, std::vector<std::int16_t>(samples.begin(), samples.end()), stereo ? 2 : 1), 1, -1, loops));
    QCOMPARE(Side(mixer.mix(int(left.size())), 0), left);
    QCOMPARE(mixer.voice(id) != nullptr, loops);
}

// Gain, pan and pause set between mixes: a paused voice is silent and goes on where it stopped.
void TestEngineMixer::changesTakeEffectOnTheNextMix()
{
    Mixer mixer;
    const Mixer::VoiceId id = mixer.start(VoiceOf(Sound(Mixer::kRate, {1000, 2000, 3000, 4000, 5000, 6000}), 1, -1, false));
    QCOMPARE(Side(mixer.mix(2), 0), (QList<int>{1000, 2000}));
    mixer.voice(id)->gain = 0.5;
    QCOMPARE(Side(mixer.mix(1), 0), (QList<int>{1500}));
    mixer.voice(id)->paused = true;
    QCOMPARE(mixer.mix(3), std::vector<std::int16_t>(6, 0));
    QVERIFY(mixer.voice(id) != nullptr);
    mixer.voice(id)->paused = false;
    mixer.voice(id)->pan = 1;
    const std::vector<std::int16_t> mixed = mixer.mix(4);
    QCOMPARE(Side(mixed, 0), QList<int>(4, 0));
    QCOMPARE(Side(mixed, 1), (QList<int>{2000, 2500, 3000, 0}));
    QVERIFY(mixer.voice(id) == nullptr);
    const Mixer::VoiceId loop = mixer.start(VoiceOf(Steady(9000, 4), 1, -1, true));
    QCOMPARE(Side(mixer.mix(1), 0), (QList<int>{9000}));
    mixer.stop(loop);
    QVERIFY(mixer.voice(loop) == nullptr);
    QCOMPARE(mixer.mix(2), std::vector<std::int16_t>(4, 0));
}

QTEST_MAIN(TestEngineMixer)
#include "tst_engine_mixer.moc"
