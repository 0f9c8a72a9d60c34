// The Windows platform layer under wine, on its own: the command line and file names in Cyrillic,
// the clock, the window showing a frame as the Linux window does (one to one, with black bars,
// scaled) in a frame the pictures library draws the same on both targets, the keys and clicks it
// hands on, the pointer held while playing, and sounds and a clip through the system's media
// interface.
#include "probe/probe_frame.h"
#include "support/broken_sound.h"
#include "support/sine_wave.h"
#include "support/tiny_avi.h"
#include "support/wine_session.h"

#include "engine/platform/win32/sound_decoding.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include "core/project/names.h"
#include "core/text/text_file.h"

#include <QtTest>

#include <memory>
#include <optional>

using namespace vornik;

namespace {

const QString kProbe = QStringLiteral(VORNIK_WINDOWS_BUILD_DIR "/vornik_win32_probe.exe");

QStringList LinesOf(const QString &file)
{
    QFile report(file);
    if (!report.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The engine's sound fixture's bytes.
QByteArray Fixture(const QString &name)
{
    QFile file(QStringLiteral(VORNIK_ENGINE_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 24-bit WAV longer than the sounds the system decodes whole.
QByteArray TooLongWave()
{
    return test::SineWave(330, (engine::win32::kMostDecodedSeconds + 1) * 1000, test::WaveSamples::Pcm24);
}

// The most any channel of two pixels differs by.
int ChannelGap(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

class TestWindowsPlatform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void commandLineAndFileNames_data();
    void commandLineAndFileNames();
    void clock();
    void windowShowsTheFrame();
    void windowHandsOnKeysAndClicks();
    void pointerHeldWhilePlaying();
    void soundThroughTheMediaInterface();
    void soundBoardKeepsItsLoops();
    void soundBoardMixesWav();
    void soundDecodedWhole_data();
    void soundDecodedWhole();
    void soundBoardMixesDecodedSounds_data();
    void soundBoardMixesDecodedSounds();
    void videoOverTheWindow_data();
    void videoOverTheWindow();

private:
    QString m_skip;
    std::unique_ptr<test::WineSession> m_wine;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestWindowsPlatform::initTestCase()
{
    m_skip = test::WineSession::missing();
    if (m_skip.isEmpty() && !QFile::exists(kProbe))
        m_skip = QStringLiteral("the Windows build is off (VORNIK_WINDOWS_ENGINE)");
    if (!m_skip.isEmpty())
        return;
    m_wine = std::make_unique<test::WineSession>();
    QVERIFY2(m_wine->failure().isEmpty(), qPrintable(m_wine->failure()));
    qInfo("wine prefix made in %lld ms", m_wine->prefixMilliseconds());
    // Everything happens in a Cyrillic folder, as a project of a Russian user lies.
    m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Проба Windows-XXXXXX"));
    QVERIFY(m_folder->isValid());
}

void TestWindowsPlatform::cleanupTestCase()
{
    m_wine.reset();
}

void TestWindowsPlatform::init()
{
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(m_skip));
}

void TestWindowsPlatform::commandLineAndFileNames_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("Cyrillic") << QStringList{"Карта1", "--frame", "кадр.png"};
    QTest::newRow("spaces and quotes") << QStringList{"Моя игра", "\"в кавычках\"", "a\\b c\\"};
    QTest::newRow("none") << QStringList{};
}

void TestWindowsPlatform::commandLineAndFileNames()
{
    QFETCH(QStringList, arguments);
    const QString report = QStringLiteral("аргументы.txt");
    QFile::remove(m_folder->filePath(report));
    const auto run = m_wine->run(kProbe, QStringList{"arguments", report} + arguments, m_folder->path());
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFile::exists(m_folder->filePath(report)));
    QCOMPARE(LinesOf(m_folder->filePath(report)), arguments);
}

void TestWindowsPlatform::clock()
{
    const QString report = QStringLiteral("часы.txt");
    const auto run = m_wine->run(kProbe, {"clock", report}, m_folder->path());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = LinesOf(m_folder->filePath(report));
    QCOMPARE(lines.size(), 1);
    const int elapsed = lines.front().section(QLatin1Char(' '), 1).toInt();
    // A sleep of 250 ms is never shorter, and a busy machine makes it longer only by so much.
    QVERIFY2(elapsed >= 249 && elapsed < 1000, qPrintable(lines.front()));
}

void TestWindowsPlatform::windowShowsTheFrame()
{
    const QString folder = m_folder->filePath(QStringLiteral("окно"));
    QVERIFY(QDir().mkpath(folder));
    // The game's font, where the build put it, draws a line of text into the frame.
    const QString fontName = names::kGameFont;
    const QString builtFont = QStringLiteral(VORNIK_BUILT_SYSTEM_DIR "/") + fontName;
    QFile::remove(folder + "/" + fontName);
    const bool withText = QFile::copy(builtFont, folder + "/" + fontName);
    if (!withText)
        qInfo("no game font in the built template folder: the frame has no text");
    const std::optional<pictures::Font> font = pictures::Font::Load(builtFont.toStdString());
    QCOMPARE(font.has_value(), withText);
    const auto run = m_wine->run(kProbe, {"window", QStringLiteral("окно")}, m_folder->path());
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    const QImage sent(folder + "/sent.png");
    const QImage shown(folder + "/shown.png");
    const QImage wide(folder + "/wide.png");
    const QImage twice(folder + "/double.png");
    // The Windows build drew the frame as this one does, text and all.
    const pictures::Picture here = test::ProbeFrame(font ? &*font : nullptr);
    QCOMPARE(sent.convertToFormat(QImage::Format_ARGB32),
             QImage(reinterpret_cast<const uchar *>(here.pixels.data()), here.width, here.height, QImage::Format_ARGB32));
    // One to one, every pixel as sent.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), sent.convertToFormat(QImage::Format_RGB32));
    // A wider window: the frame in the middle at its own size, black bars left and right.
    QCOMPARE(wide.size(), QSize(960, 480));
    QCOMPARE(wide.copy(160, 0, 640, 480).convertToFormat(QImage::Format_RGB32), sent.convertToFormat(QImage::Format_RGB32));
    for (int y = 0; y < 480; y += 7)
        for (const int x : {0, 159, 800, 959})
            QCOMPARE(qGray(wide.pixel(x, y)), 0);
    // Twice the size: smooth scaling keeps each block's colour inside it.
    QCOMPARE(twice.size(), QSize(1280, 960));
    for (int y = 30; y < 480; y += 60)
        for (int x = 40; x < 640; x += 80)
            QVERIFY2(ChannelGap(twice.pixel(2 * x, 2 * y), sent.pixel(x, y)) <= 2, qPrintable(QString("%1,%2").arg(x).arg(y)));
    const QStringList speed = LinesOf(folder + "/window.txt");
    QCOMPARE(speed.size(), 1);
    qInfo("the window shows %s", qPrintable(speed.front()));
    QVERIFY2(speed.front().section(QLatin1Char(' '), 1).toInt() >= 60, qPrintable(speed.front()));
}

void TestWindowsPlatform::windowHandsOnKeysAndClicks()
{
    const QString report = QStringLiteral("события.txt");
    const auto run = m_wine->run(kProbe, {"events", report}, m_folder->path());
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    // W pressed, then repeating; Alt and Left held together; both let go; a click in the middle of
    // the frame, one on its last pixel and one with the right button on its first, in a window
    // twice as wide as the frame's shape.
    const QStringList expected{"press 87 0", "press 87 1", "press 18 0", "press 37 0", "release 18", "release 87",
                               "click 320 240", "click 639 479", "click 0 0"};
    QCOMPARE(LinesOf(m_folder->filePath(report)), expected);
}

void TestWindowsPlatform::pointerHeldWhilePlaying()
{
    const QString report = QStringLiteral("указатель.txt");
    const auto run = m_wine->run(kProbe, {"pointer", report}, m_folder->path());
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    // Free on the menu; while playing kept inside the window and hidden, a move sideways reported
    // and the pointer brought back to the middle; free and shown again after play.
    const QStringList expected{"on the menu free", "playing held inside hidden", "moved 25", "brought back yes",
                               "after play free anywhere shown"};
    QCOMPARE(LinesOf(m_folder->filePath(report)), expected);
}

void TestWindowsPlatform::soundThroughTheMediaInterface()
{
    // A Cyrillic sound file name, as a project's "Звуки" holds them.
    const QString sound = QStringLiteral("Сирена.wav");
    QFile file(m_folder->filePath(sound));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(test::SineWave(440, 1500));
    file.close();
    const QString report = QStringLiteral("звук.txt");
    const auto run = m_wine->run(kProbe, {"media", sound, report}, m_folder->path());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = LinesOf(m_folder->filePath(report));
    // Wine has no sound device here: the media interface opens the file, knows its length and
    // says what it is doing.
    QCOMPARE(lines.value(0), QStringLiteral("opened yes"));
    QCOMPARE(lines.value(1), QStringLiteral("length 1500"));
    QCOMPARE(lines.value(2), QStringLiteral("mode stopped"));
    QVERIFY2(lines.value(3).startsWith(QStringLiteral("playing ")), qPrintable(lines.join(" | ")));
}

void TestWindowsPlatform::soundBoardKeepsItsLoops()
{
    // The shot too long to be decoded whole, which the mixer leaves to the media interface.
    for (const auto &[name, bytes] : {std::pair(QStringLiteral("Трек.wav"), test::SineWave(330, 400)),
                                      std::pair(QStringLiteral("Выстрел.wav"), TooLongWave())}) {
        WriteFileBytes(m_folder->filePath(name), bytes);
    }
    const QString report = QStringLiteral("звуки.txt");
    const auto run = m_wine->run(kProbe, {"sounds", "Трек.wav", "Выстрел.wav", report}, m_folder->path());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = LinesOf(m_folder->filePath(report));
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QStringLiteral("track opened"));
    // Paused behind the menu, its device kept (with no sound device it has already stopped)...
    QVERIFY2(lines[1] == "behind the menu paused" || lines[1] == "behind the menu stopped", qPrintable(lines[1]));
    // ...and the same device goes on when the menu is left; a new map lets it go.
    QCOMPARE(lines[2], QStringLiteral("taken up again same device"));
    QCOMPARE(lines[3], QStringLiteral("new map none"));
    QCOMPARE(lines[4], QStringLiteral("once opened"));
    // A file that is not there is not told while there is no sound device, as on Linux.
    QCOMPARE(lines[5], QStringLiteral("failures told 0 with 0 sound devices"));
}

// WAV sounds go through the mixer into the wave output, each as loud and from the side it is heard,
// and move on in time whether or not wine has a wave device (without one, by the clock).
void TestWindowsPlatform::soundBoardMixesWav()
{
    for (const auto &[name, milliseconds] : {std::pair(QStringLiteral("Выстрел.wav"), 100), std::pair(QStringLiteral("Гул.wav"), 300)}) {
        QFile file(m_folder->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(test::SineWave(330, milliseconds));
    }
    const QString report = QStringLiteral("смесь.txt");
    const auto run = m_wine->run(kProbe, {"mixed", "Выстрел.wav", "Гул.wav", report}, m_folder->path());
    QCOMPARE(run.exitCode, 0);
    QStringList lines = LinesOf(m_folder->filePath(report));
    QVERIFY2(!lines.isEmpty() && lines.front().startsWith(QStringLiteral("wave devices ")), qPrintable(lines.join(" | ")));
    qInfo("%s", qPrintable(lines.takeFirst()));
    const QStringList expected{"mixed 0.5 1", "mixed 0.25 -1", "once ended", "loop moved on",
                               "behind the menu paused where it was", "new map none", "failures told 0"};
    QCOMPARE(lines, expected);
}

void TestWindowsPlatform::soundDecodedWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("milliseconds");   // how long the sound lasts, for one that is decoded
    QTest::addColumn<QString>("refusal");    // why it is not, for one that is not

    QTest::newRow("MP3") << QStringLiteral("Тон.mp3") << Fixture("tone.mp3") << 500 << QString();
    QTest::newRow("WMA") << QStringLiteral("Тон.wma") << Fixture("tone.wma") << 500 << QString();
    QTest::newRow("24-bit WAV") << QStringLiteral("Тон.wav") << test::SineWave(330, 400, test::WaveSamples::Pcm24) << 400
                                << QString();
    QTest::newRow("broken MP3") << QStringLiteral("Сломан.mp3") << test::BrokenMp3() << 0
                                << QStringLiteral("звук не раскодирован");
    QTest::newRow("too long") << QStringLiteral("Долгий.wav") << TooLongWave() << 0
                              << QStringLiteral("звук длиннее %1 минут").arg(engine::win32::kMostDecodedSeconds / 60);
}

// A sound that is not a WAV the game reads is decoded whole by the system, at its own length and not
// silent; a file it cannot decode, or one too long to keep whole, is refused with the reason.
void TestWindowsPlatform::soundDecodedWhole()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, milliseconds);
    QFETCH(QString, refusal);
    QVERIFY(!bytes.isEmpty());
    WriteFileBytes(m_folder->filePath(name), bytes);
    const QString report = QStringLiteral("раскодировано.txt");
    QFile::remove(m_folder->filePath(report));
    const auto run = m_wine->run(kProbe, {"decode", name, report}, m_folder->path());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = LinesOf(m_folder->filePath(report));
    if (!refusal.isEmpty()) {
        QCOMPARE(lines, QStringList{QStringLiteral("refused ") + refusal});
        return;
    }
    QCOMPARE(lines.size(), 3);
    // An encoder pads its sound by a frame or two at either end.
    const int decoded = lines[0].section(QLatin1Char(' '), 1).toInt();
    QVERIFY2(lines[0].startsWith(QStringLiteral("milliseconds ")) && decoded >= milliseconds - 20 && decoded <= milliseconds + 100,
             qPrintable(lines[0]));
    QVERIFY2(lines[1] == "channels 1" || lines[1] == "channels 2", qPrintable(lines[1]));
    const int loudest = lines[2].section(QLatin1Char(' '), 1).toInt();
    QVERIFY2(lines[2].startsWith(QStringLiteral("loudest ")) && loudest > 3000, qPrintable(lines[2]));
}

void TestWindowsPlatform::soundBoardMixesDecodedSounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("mixed");   // through the mixer, or on the media interface's device

    QTest::newRow("MP3") << QStringLiteral("Взрыв.mp3") << Fixture("tone.mp3") << true;
    QTest::newRow("WMA") << QStringLiteral("Взрыв.wma") << Fixture("tone.wma") << true;
    QTest::newRow("broken MP3") << QStringLiteral("Поломка.mp3") << test::BrokenMp3() << false;
}

// A sound the system decodes plays through the mixer from the side it is heard, with no device of
// the media interface; one it cannot decode goes to that interface as before, which says what is
// wrong with it, told as the board tells it: only where there is a sound device to hear it on.
void TestWindowsPlatform::soundBoardMixesDecodedSounds()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, mixed);
    QVERIFY(!bytes.isEmpty());
    WriteFileBytes(m_folder->filePath(name), bytes);
    const QString report = QStringLiteral("доска.txt");
    QFile::remove(m_folder->filePath(report));
    const auto run = m_wine->run(kProbe, {"board", name, report}, m_folder->path());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = LinesOf(m_folder->filePath(report));
    QCOMPARE(lines.size(), 3);
    const QString failuresTold = lines[2];
    QVERIFY2(failuresTold.startsWith(QStringLiteral("failures told ")), qPrintable(failuresTold));
    const bool withDevice = !failuresTold.endsWith(QStringLiteral(" with 0 sound devices"));
    if (mixed) {
        QCOMPARE(lines[0], QStringLiteral("mixed 0.5 1"));
        QCOMPARE(lines[1], QStringLiteral("device none"));
        QVERIFY2(failuresTold.startsWith(QStringLiteral("failures told 0 ")), qPrintable(failuresTold));
        return;
    }
    QCOMPARE(lines[0], QStringLiteral("mixed none"));
    QVERIFY2(lines[1].startsWith(QStringLiteral("device failed ")) && lines[1].size() > 20, qPrintable(lines[1]));
    QVERIFY2(failuresTold.startsWith(withDevice ? QStringLiteral("failures told 1 ") : QStringLiteral("failures told 0 ")),
             qPrintable(failuresTold));
}

void TestWindowsPlatform::videoOverTheWindow_data()
{
    QTest::addColumn<QSize>("clipSize");
    QTest::addColumn<QString>("place");   // in the 640 by 480 window: as large as fits, in the middle
    QTest::newRow("the window's shape") << QSize(160, 120) << QStringLiteral("0,0 640x480");
    QTest::newRow("wider") << QSize(320, 120) << QStringLiteral("0,120 640x240");
}

void TestWindowsPlatform::videoOverTheWindow()
{
    QFETCH(QSize, clipSize);
    QFETCH(QString, place);
    const QString clip = QStringLiteral("Видео.avi");
    QFile file(m_folder->filePath(clip));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(test::TinyAvi(clipSize, 10, 10, Qt::red));
    file.close();
    const QString report = QStringLiteral("видео.txt");
    const auto run = m_wine->run(kProbe, {"video", clip, report}, m_folder->path());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = LinesOf(m_folder->filePath(report));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("opened yes"));
    QCOMPARE(lines[1], QStringLiteral("size %1x%2").arg(clipSize.width()).arg(clipSize.height()));
    // The window the clip shows in, and any the device puts in it, cover that place and are shown;
    // a window the device keeps at the clip's own size in a corner shows it wrong.
    const QString shownIn = QStringLiteral("shown in ");
    QVERIFY2(lines[2].startsWith(shownIn), qPrintable(lines[2]));
    for (const QString &shown : lines[2].mid(shownIn.size()).split(QStringLiteral(", ")))
        QVERIFY2(shown == place, qPrintable(lines[2]));
    // The screen shows the clip's red in the middle of the window, as near as its JPEG frames
    // keep it, not the game's black frame nor what was on the screen before.
    const QStringList middle = lines[3].section(QLatin1Char(' '), 1).split(QLatin1Char(','));
    QVERIFY2(lines[3].startsWith(QStringLiteral("middle ")) && middle.size() == 3, qPrintable(lines[3]));
    QVERIFY2(middle[0].toInt() >= 200 && middle[1].toInt() <= 60 && middle[2].toInt() <= 60, qPrintable(lines[3]));
    QCOMPARE(lines[4], QStringLiteral("ended"));
}

QTEST_MAIN(TestWindowsPlatform)
#include "tst_windows_platform.moc"
