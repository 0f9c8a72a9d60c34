/*
 * Plays each sound through the mixer when it has read the file, and otherwise through a media
 * player channel of its own. Each channel is owned through a unique_ptr and is moved between
 * places: m_once holds sounds played once, m_loops the asked-for loops, m_track and m_walking one
 * loop each, and m_paused keeps loops by file so they can resume where they stopped. Player
 * failures are gathered into m_failures until takeFailures empties them.
 */
#include "engine/platform/qt/sound_board.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/platform/qt/media_failure.h"
#include "engine/platform/qt/sound_decoding.h"

#include <QUrl>

#include <algorithm>

namespace vornik::engine {

std::unique_ptr<SoundBoard::Channel> SoundBoard::open(const QString &file, bool loops)
{
    auto channel = std::make_unique<Channel>();
    channel->output = std::make_unique<QAudioOutput>();
    channel->player = std::make_unique<QMediaPlayer>();
    channel->player->setAudioOutput(channel->output.get());
    // The failure sentence names the file, and TellMediaFailure makes sure it is added once per
    // channel.
    TellMediaFailure(*channel->player, [this, file](const QString &reason) {
        m_failures << QString::fromStdString(messages::soundNotPlayable(file.toStdString(), reason.toStdString()));
    });
    channel->player->setSource(QUrl::fromLocalFile(file));
    // Looping channels repeat without end, while the others play once and stop.
    channel->player->setLoops(loops ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    channel->file = file;
    return channel;
}

void SoundBoard::prepare(const std::vector<std::string> &files)
{
    m_mixed.prepare(files);
}

void SoundBoard::play(const TickEvents &events)
{
    // Silence comes before the tick's sounds, so a sound started in the same tick is still heard.
    if (events.silence)
        silence();
    if (events.mapStarted) {
        // A new map forgets paused loops, so their sounds start over instead of resuming.
        m_paused.clear();
        m_mixed.forgetPaused();
    }
    for (std::size_t index = 0; index < events.sounds.size(); ++index)
        playOnce(QString::fromStdString(events.sounds[index]), events.loudness.at(index));
}

void SoundBoard::playOnce(const QString &file, const Loudness &heard)
{
    // The mixer plays the sound when it has read the file; otherwise the file's player is made
    // once and reused.
    if (m_mixed.playOnce(file.toStdString(), heard))
        return;
    std::unique_ptr<Channel> &channel = m_once[file];
    if (!channel)
        channel = open(file, false);
    // The media layer has a volume but no balance: the sound fades, the side is not heard.
    channel->output->setVolume(float(heard.gain));
    // Rewinding makes a sound that comes again restart from the beginning.
    channel->player->setPosition(0);
    channel->player->play();
}

void SoundBoard::silence()
{
    // Only the one-shot players stop here; the track, the walking sound and the loops play on.
    for (const auto &[file, channel] : m_once)
        channel->player->stop();
    m_mixed.silence();
}

void SoundBoard::pause(std::unique_ptr<Channel> channel)
{
    if (!channel)
        return;
    channel->player->pause();
    // A channel already paused for the same file is replaced and destroyed.
    m_paused[channel->file] = std::move(channel);
}

void SoundBoard::keepLooping(std::unique_ptr<Channel> &channel, const QString &file)
{
    // A null channel counts as the empty name, so clearing an empty slot changes nothing.
    if ((channel ? channel->file : QString()) == file)
        return;
    pause(std::move(channel));
    if (file.isEmpty())
        return;
    // extract removes the paused channel, so play resumes from its position; without one, a new
    // looping channel starts.
    auto kept = m_paused.extract(file);
    channel = kept.empty() ? open(file, true) : std::move(kept.mapped());
    channel->player->play();
}

void SoundBoard::setTrack(const QString &file)
{
    keepLooping(m_track, file);
}

void SoundBoard::setWalking(const QString &file)
{
    keepLooping(m_walking, file);
}

void SoundBoard::setLoops(const std::vector<LoopingSound> &loops)
{
    // The mixer returns the loops it cannot play, and those go to players.
    playLoops(m_mixed.setLoops(loops));
}

void SoundBoard::playLoops(const std::vector<LoopingSound> &loops)
{
    const auto asked = [&](const QString &file) {
        return std::any_of(loops.begin(), loops.end(), [&](const LoopingSound &loop) { return QString::fromStdString(loop.file) == file; });
    };
    for (auto loop = m_loops.begin(); loop != m_loops.end();) {
        if (asked(loop->first)) {
            ++loop;
            continue;
        }
        pause(std::move(loop->second));
        // erase returns the next iterator, which keeps the loop valid while removing.
        loop = m_loops.erase(loop);
    }
    for (const LoopingSound &loop : loops) {
        const QString file = QString::fromStdString(loop.file);
        std::unique_ptr<Channel> &channel = m_loops[file];
        keepLooping(channel, file);
        // The volume is set on every call, so it follows how loud each loop is heard now.
        channel->output->setVolume(float(loop.heard.gain));
    }
}

const QMediaPlayer *SoundBoard::looping(const QString &file) const
{
    // Loops are searched first, then paused channels, then the track and the walking sound.
    for (const auto *kept : {&m_loops, &m_paused}) {
        const auto found = kept->find(file);
        if (found != kept->end() && found->second)
            return found->second->player.get();
    }
    for (const auto *channel : {&m_track, &m_walking})
        if (*channel && (*channel)->file == file)
            return (*channel)->player.get();
    return nullptr;
}

const Voice *SoundBoard::mixed(const QString &file) const
{
    return m_mixed.voice(file.toStdString());
}

double SoundBoard::volumeOf(const QString &file) const
{
    // The mixer's volume wins; after it the once and loop players are searched, so the track, the
    // walking sound and paused sounds give 0.
    if (const std::optional<double> mixed = m_mixed.volumeOf(file.toStdString()))
        return *mixed;
    for (const auto *kept : {&m_once, &m_loops}) {
        const auto found = kept->find(file);
        if (found != kept->end() && found->second)
            return double(found->second->output->volume());
    }
    return 0;
}

QStringList SoundBoard::takeFailures()
{
    return std::exchange(m_failures, QStringList());
}

} // namespace vornik::engine
