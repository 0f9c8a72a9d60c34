/*
 * Sends each sound either to the mixer or to a media device kept for its file. Sounds played once
 * keep one device each in m_once, the track and the walking sound each keep one next to their
 * file's name, and looping sounds keep theirs in m_loops. A device no longer wanted moves to
 * m_paused under its file, and resume takes it back from there, so it goes on where it stopped
 * until forgetPaused clears them.
 */
#include "engine/platform/win32/sound_board.h"

#include "engine/platform/win32/wide_text.h"

#include <mmsystem.h>

#include <algorithm>
#include <utility>

namespace vornik::engine::win32 {

namespace {

constexpr char kStopped[] = "stopped";

} // namespace

SoundBoard::SoundBoard() : m_hasDevice(waveOutGetNumDevs() > 0)
{
}

std::unique_ptr<MediaFile> SoundBoard::open(const std::string &file)
{
    auto channel = std::make_unique<MediaFile>(std::filesystem::path(WideOf(file)));
    // The device is returned even when it failed to open, and the failure is recorded only when a
    // sound device exists.
    if (!channel->failure().empty() && m_hasDevice)
        m_failures.push_back({file, channel->failure()});
    return channel;
}

void SoundBoard::playOnce(const std::string &file, const Loudness &heard)
{
    // Once the mixer takes the file, no media device is opened for it.
    if (m_mixed.playOnce(file, heard))
        return;
    std::unique_ptr<MediaFile> &channel = m_once[file];
    if (!channel)
        channel = open(file);
    channel->setVolume(heard.gain);
    channel->playFromStart();
}

void SoundBoard::silence()
{
    for (const auto &[file, channel] : m_once)
        channel->pause();
    m_mixed.silence();
}

void SoundBoard::forgetPaused()
{
    m_paused.clear();
    m_mixed.forgetPaused();
}

void SoundBoard::pause(std::unique_ptr<MediaFile> channel, const std::string &file)
{
    if (!channel)
        return;
    channel->pause();
    m_paused[file] = std::move(channel);
}

std::unique_ptr<MediaFile> SoundBoard::resume(const std::string &file)
{
    auto kept = m_paused.extract(file);
    std::unique_ptr<MediaFile> channel = kept.empty() ? open(file) : std::move(kept.mapped());
    channel->play();
    return channel;
}

void SoundBoard::loop(std::unique_ptr<MediaFile> &channel, std::string &playing, const std::string &file)
{
    if (playing == file)
        return;
    // The old device is paused under the old name before the name changes; with no old device,
    // pause does nothing.
    pause(std::move(channel), playing);
    playing = file;
    // After the move the channel is empty, so an empty name leaves nothing playing.
    if (!file.empty())
        channel = resume(file);
}

void SoundBoard::setTrack(const std::string &file)
{
    loop(m_track, m_trackFile, file);
}

void SoundBoard::setWalking(const std::string &file)
{
    loop(m_walking, m_walkingFile, file);
}

void SoundBoard::setLoops(const std::vector<LoopingSound> &asked)
{
    const std::vector<LoopingSound> loops = m_mixed.setLoops(asked);
    for (auto looping = m_loops.begin(); looping != m_loops.end();) {
        // Devices whose file the mixer did not hand back pause and leave m_loops; erase yields the
        // next entry.
        if (std::any_of(loops.begin(), loops.end(), [&](const LoopingSound &loop) { return loop.file == looping->first; })) {
            ++looping;
            continue;
        }
        pause(std::move(looping->second), looping->first);
        looping = m_loops.erase(looping);
    }
    for (const LoopingSound &loop : loops) {
        std::unique_ptr<MediaFile> &channel = m_loops[loop.file];
        if (!channel)
            channel = resume(loop.file);
        channel->setVolume(loop.heard.gain);
    }
}

void SoundBoard::keepPlaying()
{
    // Not every device loops on its own (a WAV device does not): one that stopped at its end starts again.
    const auto again = [](const std::unique_ptr<MediaFile> &channel) {
        // A device that never opened is not started again.
        if (channel && channel->isOpen() && channel->mode() == kStopped)
            channel->playFromStart();
    };
    again(m_track);
    again(m_walking);
    for (const auto &[file, channel] : m_loops)
        again(channel);
    m_output.feed();
}

const MediaFile *SoundBoard::device(const std::string &file) const
{
    // A file kept in more than one place yields the first one found: looping before paused before
    // once.
    for (const auto *kept : {&m_loops, &m_paused, &m_once}) {
        const auto found = kept->find(file);
        if (found != kept->end() && found->second)
            return found->second.get();
    }
    if (m_track && m_trackFile == file)
        return m_track.get();
    if (m_walking && m_walkingFile == file)
        return m_walking.get();
    return nullptr;
}

std::vector<SoundFailure> SoundBoard::takeFailures()
{
    // Failures since the last call are handed over, and an empty list is left behind.
    return std::exchange(m_failures, {});
}

} // namespace vornik::engine::win32
