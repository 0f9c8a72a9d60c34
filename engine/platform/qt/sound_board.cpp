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
    TellMediaFailure(*channel->player, [this, file](const QString &reason) {
        m_failures << QString::fromStdString(messages::soundNotPlayable(file.toStdString(), reason.toStdString()));
    });
    channel->player->setSource(QUrl::fromLocalFile(file));
    channel->player->setLoops(loops ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    channel->file = file;
    return channel;
}

void SoundBoard::prepare(const std::vector<std::string> &files)
{
    QStringList unknown;
    for (const std::string &file : files) {
        const QString name = QString::fromStdString(file);
        if (!m_decoded.contains(name) && !unknown.contains(name))
            unknown << name;
    }
    std::vector<SoundReading> readings = ReadSoundFiles(unknown);
    for (qsizetype index = 0; index < unknown.size(); ++index) {
        SoundReading &reading = readings[std::size_t(index)];
        m_decoded.emplace(unknown[index], reading.ok() ? std::make_shared<const DecodedSound>(std::move(reading.sound)) : nullptr);
    }
}

std::shared_ptr<const DecodedSound> SoundBoard::decoded(const QString &file)
{
    prepare({file.toStdString()});
    return m_decoded.at(file);
}

void SoundBoard::play(const TickEvents &events)
{
    if (events.silence)
        silence();
    if (events.mapStarted) {
        m_paused.clear();
        for (auto loop = m_mixedLoops.begin(); loop != m_mixedLoops.end();) {
            const Voice *voice = m_output.mixer().voice(loop->second);
            if (voice && !voice->paused) {
                ++loop;
                continue;
            }
            m_output.mixer().stop(loop->second);
            loop = m_mixedLoops.erase(loop);
        }
    }
    for (std::size_t index = 0; index < events.sounds.size(); ++index)
        playOnce(QString::fromStdString(events.sounds[index]), events.loudness.at(index));
}

void SoundBoard::playOnce(const QString &file, const Loudness &heard)
{
    if (const std::shared_ptr<const DecodedSound> sound = decoded(file)) {
        const auto before = m_mixedOnce.find(file);
        if (before != m_mixedOnce.end())
            m_output.mixer().stop(before->second.voice);
        m_mixedOnce[file] = {m_output.mixer().start(Voice{sound, heard.gain, heard.pan}), heard};
        return;
    }
    std::unique_ptr<Channel> &channel = m_once[file];
    if (!channel)
        channel = open(file, false);
    // The media layer has a volume but no balance: the sound fades, the side is not heard.
    channel->output->setVolume(float(heard.gain));
    channel->player->setPosition(0);
    channel->player->play();
}

void SoundBoard::silence()
{
    for (const auto &[file, channel] : m_once)
        channel->player->stop();
    for (const auto &[file, once] : m_mixedOnce)
        m_output.mixer().stop(once.voice);
}

void SoundBoard::pause(std::unique_ptr<Channel> channel)
{
    if (!channel)
        return;
    channel->player->pause();
    m_paused[channel->file] = std::move(channel);
}

void SoundBoard::keepLooping(std::unique_ptr<Channel> &channel, const QString &file)
{
    if ((channel ? channel->file : QString()) == file)
        return;
    pause(std::move(channel));
    if (file.isEmpty())
        return;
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
    playLoops(mixLoops(loops));
}

std::vector<LoopingSound> SoundBoard::mixLoops(const std::vector<LoopingSound> &loops)
{
    Mixer &mixer = m_output.mixer();
    for (const auto &[file, voice] : m_mixedLoops)
        mixer.voice(voice)->paused = true;
    std::vector<LoopingSound> others;
    for (const LoopingSound &loop : loops) {
        const QString file = QString::fromStdString(loop.file);
        const std::shared_ptr<const DecodedSound> sound = decoded(file);
        if (!sound) {
            others.push_back(loop);
            continue;
        }
        if (!m_mixedLoops.contains(file))
            m_mixedLoops[file] = mixer.start(Voice{sound, 0, 0, true});
        Voice *voice = mixer.voice(m_mixedLoops[file]);
        voice->gain = loop.heard.gain;
        voice->pan = loop.heard.pan;
        voice->paused = false;
    }
    return others;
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
        loop = m_loops.erase(loop);
    }
    for (const LoopingSound &loop : loops) {
        const QString file = QString::fromStdString(loop.file);
        std::unique_ptr<Channel> &channel = m_loops[file];
        keepLooping(channel, file);
        channel->output->setVolume(float(loop.heard.gain));
    }
}

const QMediaPlayer *SoundBoard::looping(const QString &file) const
{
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
    const auto once = m_mixedOnce.find(file);
    if (once != m_mixedOnce.end())
        return m_output.mixer().voice(once->second.voice);
    const auto loop = m_mixedLoops.find(file);
    return loop == m_mixedLoops.end() ? nullptr : m_output.mixer().voice(loop->second);
}

double SoundBoard::volumeOf(const QString &file) const
{
    const auto once = m_mixedOnce.find(file);
    if (once != m_mixedOnce.end())
        return once->second.heard.gain;
    const auto loop = m_mixedLoops.find(file);
    const Voice *voice = loop == m_mixedLoops.end() ? nullptr : m_output.mixer().voice(loop->second);
    if (voice && !voice->paused)
        return voice->gain;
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
