// The game's sounds through the media layer, as the window plays them: a sound file that cannot be
// played is named on the screen, and the game goes on.
#include "engine/core/assets/engine_messages.h"
#include "engine/core/session/game_session.h"
#include "engine/platform/qt/game_window.h"
#include "engine/platform/qt/sound_board.h"
#include "support/broken_sound.h"
#include "support/engine_texts.h"
#include "support/game_font.h"
#include "support/game_project.h"
#include "support/sine_wave.h"

#include "core/project/paths.h"
#include "core/text/text_file.h"

#include <QMediaFormat>
#include <QtTest>

using namespace vornik;
using namespace vornik::engine;

class TestEngineSound : public QObject {
    Q_OBJECT

private slots:
    void brokenSoundIsNamed_data();
    void brokenSoundIsNamed();
    void loopsGoOnWhereTheyStopped_data();
    void loopsGoOnWhereTheyStopped();
};

void TestEngineSound::brokenSoundIsNamed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("WAV") << "Звук.wav" << QByteArray("RIFF not a sound");
    // The decoder gives up on it while the map starts, and the media layer is left to say why.
    QTest::newRow("MP3") << "Звук.mp3" << test::BrokenMp3();
}

void TestEngineSound::brokenSoundIsNamed()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);

    test::GameProject project;
    const QHash<QChar, QString> legend = project.addObjectsOfEveryKind();
    // The siren sounds at once.
    project.setSetting("Сирена", "param", "1", "2");
    WriteFileBytes(project.objectFile("Сирена", file), bytes);
    project.drawMap("Карта1", {"#####", "#PS.#", "#####"}, legend);
    // As the engine runs: in the project folder, naming every file from there.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(project.folder()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    GameSession session(".", 1, test::GameFont());
    GameWindow window(session);
    window.show();

    const QString soundFromHere = JoinPath(ObjectFolderPath(QStringLiteral("."), "Сирена"), file);
    const QString opening = test::Text(messages::soundNotPlayable(soundFromHere.toStdString(), {}));
    QTRY_COMPARE_WITH_TIMEOUT(session.messages().size(), std::size_t(1), 10000);
    const QString said = test::Text(session.messages().front());
    QVERIFY2(said.startsWith(opening) && said.size() > opening.size(), qPrintable(said));
    QCOMPARE(session.screen(), GameSession::Screen::Playing);
}

namespace {

// A looping sound as the board keeps it, on a media player or a mixer's voice.
struct LoopState {
    bool kept = false;
    QMediaPlayer::PlaybackState state = QMediaPlayer::StoppedState;
    qint64 position = 0;   // milliseconds
};

LoopState StateOf(SoundBoard &board, const QString &file)
{
    if (const QMediaPlayer *player = board.looping(file))
        return {true, player->playbackState(), player->position()};
    if (const Voice *voice = board.mixed(file)) {
        const qint64 position = voice->position * 1000 / (qint64(board.mixer().rate()) * voice->sound->rate);
        return {true, voice->paused ? QMediaPlayer::PausedState : QMediaPlayer::PlayingState, position};
    }
    return {};
}

} // namespace

void TestEngineSound::loopsGoOnWhereTheyStopped_data()
{
    QTest::addColumn<QString>("loop");
    QTest::addColumn<bool>("floatSamples");   // a WAV of float samples, which the media layer decodes
    QTest::addColumn<bool>("mixed");   // played by the mixer; otherwise by the media layer
    QTest::addColumn<bool>("newMap");   // whether a new map starts while it is stopped

    QTest::newRow("map track behind the menu") << "track" << true << false << false;
    QTest::newRow("decoded looping object sound behind a video") << "object" << true << true << false;
    QTest::newRow("mixed looping object sound behind a video") << "object" << false << true << false;
    QTest::newRow("map track on the next map") << "track" << true << false << true;
    QTest::newRow("decoded looping object sound on the next map") << "object" << true << true << true;
    QTest::newRow("mixed looping object sound on the next map") << "object" << false << true << true;
}

// The session stops naming the map's track and its looping sounds behind the menu and a video, and
// names them again when the game goes on.
void TestEngineSound::loopsGoOnWhereTheyStopped()
{
    QFETCH(QString, loop);
    QFETCH(bool, floatSamples);
    QFETCH(bool, mixed);
    QFETCH(bool, newMap);

    if (floatSamples && QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty())
        QSKIP("Qt Multimedia found no media backend here, so no file can be played");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = JoinPath(folder.path(), "Трек.wav");
    WriteFileBytes(file, test::SineWave(440, 5000, floatSamples ? test::WaveSamples::Float32 : test::WaveSamples::Pcm16));
    SoundBoard board;
    const auto ask = [&](bool playing) {
        const QString named = playing ? file : QString();
        if (loop == "track")
            board.setTrack(named);
        else
            board.setLoops(playing ? std::vector<LoopingSound>{{file.toStdString(), Loudness()}} : std::vector<LoopingSound>());
    };

    ask(true);
    QCOMPARE(board.mixed(file) != nullptr, mixed);
    QCOMPARE(board.looping(file) != nullptr, !mixed);
    QVERIFY(StateOf(board, file).kept);
    QTRY_VERIFY_WITH_TIMEOUT(StateOf(board, file).position > 500, 10000);
    ask(false);
    QCOMPARE(StateOf(board, file).state, QMediaPlayer::PausedState);
    const qint64 stoppedAt = StateOf(board, file).position;
    TickEvents events;
    events.silence = true;
    events.mapStarted = newMap;
    board.play(events);

    ask(true);
    const LoopState again = StateOf(board, file);
    QVERIFY(again.kept);
    QCOMPARE(again.state, QMediaPlayer::PlayingState);
    if (newMap)
        QVERIFY2(again.position < stoppedAt, qPrintable(QString::number(again.position)));
    else
        QVERIFY2(again.position >= stoppedAt, qPrintable(QString::number(again.position)));
}

QTEST_MAIN(TestEngineSound)
#include "tst_engine_sound.moc"
