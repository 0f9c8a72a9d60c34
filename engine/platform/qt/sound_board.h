#pragma once

#include "engine/core/audio/mixed_sounds.h"
#include "engine/core/simulation/tick_events.h"
#include "engine/core/simulation/triggers.h"
#include "engine/platform/qt/mixed_output.h"
#include "engine/platform/qt/sound_decoding.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>
#include <QStringList>

#include <memory>
#include <unordered_map>

namespace vornik::engine {

// Plays the game's sounds. Those read whole (a WAV file of PCM by the game's own reader, MP3, WMA,
// MIDI and any other file by the media layer's decoder) go through the mixer, each as loud and from
// the side it is heard; a file neither reads (a broken one, MIDI without a sound font), the map's
// track and the walking sound go through the media layer, each file on a player of its own, with a
// volume but no side. Each file is read once, in bounded time: those a map names as it starts, any
// other when it is first played. A sound played once starts again from the beginning when it comes
// again; the map's track, the walking sound and the looping sounds play over and over. A looping
// sound no longer asked for pauses, and goes on from there when it is asked for again (after the
// menu or a video) until a new map starts. Without a sound device nothing is heard and nothing
// fails; a file the media layer cannot play is told, with its reason.
class SoundBoard {
public:
    // Reads the sounds of the files, those not read before, to have them ready when they are played.
    void prepare(const std::vector<std::string> &files);
    void play(const TickEvents &events);
    // Loops the file; an empty name stops it. The same name again changes nothing.
    void setTrack(const QString &file);
    void setWalking(const QString &file);
    // Loops each of the sounds as loud as it is heard; those looping before and not named any more
    // pause.
    void setLoops(const std::vector<LoopingSound> &loops);
    // How loud the sound played once last played, or the looping one plays now; 0 for one never
    // played.
    double volumeOf(const QString &file) const;
    // What could not be played since the last call, a sentence for each.
    QStringList takeFailures();
    // The player that loops the file, playing or paused; none when the file is not kept or goes
    // through the mixer.
    const QMediaPlayer *looping(const QString &file) const;
    // The mixer's voice playing the file once or over and over (paused when not asked for); none
    // when the file does not go through the mixer or its voice has ended.
    const Voice *mixed(const QString &file) const;
    // What every sound through the mixer makes heard, for whoever reads its frames.
    Mixer &mixer() { return m_output.mixer(); }

private:
    struct Channel {
        std::unique_ptr<QAudioOutput> output;
        std::unique_ptr<QMediaPlayer> player;
        QString file;
    };
    std::unique_ptr<Channel> open(const QString &file, bool loops);
    void keepLooping(std::unique_ptr<Channel> &channel, const QString &file);
    void pause(std::unique_ptr<Channel> channel);
    void silence();
    void playOnce(const QString &file, const Loudness &heard);
    void playLoops(const std::vector<LoopingSound> &loops);

    std::unordered_map<QString, std::unique_ptr<Channel>> m_once;
    std::unordered_map<QString, std::unique_ptr<Channel>> m_loops;
    std::unique_ptr<Channel> m_track;
    std::unique_ptr<Channel> m_walking;
    std::unordered_map<QString, std::unique_ptr<Channel>> m_paused;
    QStringList m_failures;
    MixedOutput m_output;
    MixedSounds m_mixed{m_output.mixer(), [](const std::vector<std::string> &files) { return ReadSoundFiles(files); }};
};

} // namespace vornik::engine
