/*
 * Reads sound files and keeps the board that turns the game's one-shot and looping sounds into
 * mixer voices. Each file goes through the board's reader once, and its result is cached by file
 * as a shared decoded sound, or as null when refused. playOnce and setLoops start voices in the
 * mixer and track their ids by file in m_once and m_loops; volumeOf and voice look them up. A null
 * cached entry makes playOnce return false and setLoops hand the loop back, for the media layer to
 * play.
 */
#include "engine/core/audio/mixed_sounds.h"

#include "engine/core/audio/wav_file.h"
#include "engine/core/formats/file_bytes.h"
#include "engine/core/formats/path_text.h"

#include <algorithm>

namespace vornik::engine {

std::vector<SoundReading> ReadWavFiles(const std::vector<std::string> &files)
{
    std::vector<SoundReading> readings;
    for (const std::string &file : files) {
        const std::optional<std::string> bytes = formats::TryReadFileBytes(formats::PathFromUtf8(file));
        // An unread file still gets a reading, its own refusal, so readings stay in the same order
        // as the files.
        readings.push_back(bytes ? ReadWav(*bytes) : SoundReading{{}, "файл не прочитан"});
    }
    return readings;
}

std::vector<SoundReading> ReadWavOrDecode(const std::vector<std::string> &files, const SoundReader &decode)
{
    // Only the refused files go to the decoder, in order, and its readings are put back by index;
    // decoded.at throws if the decoder returns fewer readings than it was given.
    std::vector<SoundReading> readings = ReadWavFiles(files);
    std::vector<std::size_t> left;
    std::vector<std::string> leftFiles;
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (!readings[index].ok()) {
            left.push_back(index);
            leftFiles.push_back(files[index]);
        }
    }
    if (left.empty())
        return readings;
    std::vector<SoundReading> decoded = decode(leftFiles);
    for (std::size_t at = 0; at < left.size(); ++at) {
        SoundReading &reading = readings[left[at]];
        reading = std::move(decoded.at(at));
        // A decoder can succeed with zero frames; that is turned into a refusal, since the mixer
        // would play nothing.
        if (reading.ok() && reading.sound.frames() == 0)
            reading.refusal = kNoSoundInFile;
    }
    return readings;
}

void MixedSounds::prepare(const std::vector<std::string> &files)
{
    std::vector<std::string> unread;
    // Skips files already cached and repeats in the list, so each file reaches the reader once.
    for (const std::string &file : files)
        if (!m_decoded.contains(file) && std::find(unread.begin(), unread.end(), file) == unread.end())
            unread.push_back(file);
    if (unread.empty())
        return;
    std::vector<SoundReading> readings = m_reader(unread);
    for (std::size_t index = 0; index < unread.size(); ++index) {
        SoundReading &reading = readings.at(index);
        // Refused files are cached as null too, so a refused looping sound asked for each frame is
        // not read again.
        m_decoded.emplace(unread[index], reading.ok() ? std::make_shared<const DecodedSound>(std::move(reading.sound)) : nullptr);
    }
}

std::shared_ptr<const DecodedSound> MixedSounds::decoded(const std::string &file)
{
    // Asked for every looping sound each frame: a file read before is only looked up.
    if (const auto known = m_decoded.find(file); known != m_decoded.end())
        return known->second;
    // prepare adds an entry for each file it reads, refused or not, so the at lookup below finds
    // it.
    prepare({file});
    return m_decoded.at(file);
}

bool MixedSounds::playOnce(const std::string &file, const Loudness &heard)
{
    const std::shared_ptr<const DecodedSound> sound = decoded(file);
    if (!sound)
        return false;
    const auto before = m_once.find(file);
    // The earlier voice of the same file is stopped, so the sound starts over rather than
    // overlapping itself.
    if (before != m_once.end())
        m_mixer.stop(before->second.voice);
    // Replaces the entry with the new voice and loudness, which volumeOf reports.
    m_once[file] = {m_mixer.start(Voice{sound, heard.gain, heard.pan}), heard};
    return true;
}

void MixedSounds::silence()
{
    // Only the voices are stopped; the entries stay, so volumeOf still gives the last gain while
    // voice finds none.
    for (const auto &[file, once] : m_once)
        m_mixer.stop(once.voice);
}

void MixedSounds::forgetPaused()
{
    for (auto loop = m_loops.begin(); loop != m_loops.end();) {
        const Voice *voice = m_mixer.voice(loop->second);
        // Loops that are paused, or whose voice the mixer no longer has, are stopped and
        // forgotten; playing ones are kept.
        if (voice && !voice->paused) {
            ++loop;
            continue;
        }
        m_mixer.stop(loop->second);
        loop = m_loops.erase(loop);
    }
}

std::vector<LoopingSound> MixedSounds::setLoops(const std::vector<LoopingSound> &loops)
{
    for (const auto &[file, voice] : m_loops)
        m_mixer.voice(voice)->paused = true;
    std::vector<LoopingSound> others;
    for (const LoopingSound &loop : loops) {
        const std::shared_ptr<const DecodedSound> sound = decoded(loop.file);
        if (!sound) {
            others.push_back(loop);
            continue;
        }
        if (!m_loops.contains(loop.file))
            m_loops[loop.file] = m_mixer.start(Voice{sound, 0, 0, true});
        Voice *voice = m_mixer.voice(m_loops[loop.file]);
        voice->gain = loop.heard.gain;
        voice->pan = loop.heard.pan;
        voice->paused = false;
    }
    return others;
}

const Voice *MixedSounds::voice(const std::string &file) const
{
    const auto once = m_once.find(file);
    // A one-shot voice of the file is found ahead of a loop of the same file.
    if (once != m_once.end())
        return m_mixer.voice(once->second.voice);
    const auto loop = m_loops.find(file);
    return loop == m_loops.end() ? nullptr : m_mixer.voice(loop->second);
}

std::optional<double> MixedSounds::volumeOf(const std::string &file) const
{
    const auto once = m_once.find(file);
    if (once != m_once.end())
        return once->second.heard.gain;
    const auto loop = m_loops.find(file);
    const Voice *voice = loop == m_loops.end() ? nullptr : m_mixer.voice(loop->second);
    // A paused loop reports nothing, as if not playing.
    if (voice && !voice->paused)
        return voice->gain;
    return std::nullopt;
}

} // namespace vornik::engine
