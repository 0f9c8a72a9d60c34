/*
 * Plays the tick's sounds through Qt Multimedia, one player per channel. One-shot sounds share one
 * channel per file, rewound and restarted on each cue. Each looping cue gets a fresh channel kept
 * until silence. The music track and the walking sound each hold one looping channel, replaced
 * only when the file changes.
 */
#include "engine/window/sound_board.h"

#include <QUrl>

namespace vornik::engine {

std::unique_ptr<SoundBoard::Channel> SoundBoard::open(const QString &file, bool loops)
{
    auto channel = std::make_unique<Channel>();
    channel->output = std::make_unique<QAudioOutput>();
    channel->player = std::make_unique<QMediaPlayer>();
    channel->player->setAudioOutput(channel->output.get());
    channel->player->setSource(QUrl::fromLocalFile(file));
    channel->player->setLoops(loops ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    channel->file = file;
    return channel;
}

void SoundBoard::play(const TickEvents &events)
{
    if (events.silence)
        silence();
    for (const SoundCue &cue : events.sounds) {
        if (cue.loops) {
            m_repeating.push_back(open(cue.file, true));
            m_repeating.back()->player->play();
            continue;
        }
        std::unique_ptr<Channel> &channel = m_once[cue.file];
        if (!channel)
            channel = open(cue.file, false);
        channel->player->setPosition(0);
        channel->player->play();
    }
}

void SoundBoard::silence()
{
    // Looping channels are destroyed, while one-shot channels are only stopped so they can be
    // reused; track and walking channels keep playing.
    m_repeating.clear();
    for (const auto &[file, channel] : m_once)
        channel->player->stop();
}

void SoundBoard::keepLooping(std::unique_ptr<Channel> &channel, const QString &file)
{
    // Asking for the file already playing leaves it running; an empty file just stops the channel.
    if ((channel ? channel->file : QString()) == file)
        return;
    channel.reset();
    if (file.isEmpty())
        return;
    channel = open(file, true);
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

} // namespace vornik::engine
