#pragma once

#include "engine/core/simulation/tick_events.h"
#include "engine/core/simulation/triggers.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>
#include <QStringList>

#include <memory>
#include <unordered_map>

namespace vornik::engine {

// Plays the game's sounds through the media layer: each sound file on a player of its own, started
// again from the beginning when it comes again; the map's track, the walking sound and the looping
// sounds over and over. A looping sound no longer asked for pauses, and goes on from there when it
// is asked for again (after the menu or a video) until a new map starts. Without a sound device nothing is heard and nothing fails; a file the
// media layer cannot play is told, with its reason.
class SoundBoard {
public:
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
    // The player that loops the file, playing or paused; none when the file is not kept.
    const QMediaPlayer *looping(const QString &file) const;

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

    std::unordered_map<QString, std::unique_ptr<Channel>> m_once;
    std::unordered_map<QString, std::unique_ptr<Channel>> m_loops;
    std::unique_ptr<Channel> m_track;
    std::unique_ptr<Channel> m_walking;
    std::unordered_map<QString, std::unique_ptr<Channel>> m_paused;
    QStringList m_failures;
};

} // namespace vornik::engine
