#pragma once

#include "engine/core/audio/mixer.h"
#include "engine/core/simulation/triggers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vornik::engine {

// Reads each of the files' sounds whole (UTF-8 paths), a reading for each in the order given.
using SoundReader = std::function<std::vector<SoundReading>(const std::vector<std::string> &files)>;
// The game's own reader: WAV files of PCM, 8 or 16 bits.
std::vector<SoundReading> ReadWavFiles(const std::vector<std::string> &files);
// Reads each file with the game's WAV reader and has the system's decoder read those it does not
// take. A file decoded into no sound at all is refused too: there is nothing for the mixer to play.
std::vector<SoundReading> ReadWavOrDecode(const std::vector<std::string> &files, const SoundReader &decode);

// Which of the game's sounds a mixer's voice plays, as a sound board keeps them: each file read once
// by the board's reader (a file it cannot read goes the media layer's way), a sound played once started again
// from its beginning when it comes again, a looping sound no longer asked for paused where it is and
// going on from there when asked for again, until a new map starts. Files are UTF-8 paths.
class MixedSounds {
public:
    explicit MixedSounds(Mixer &mixer, SoundReader reader = ReadWavFiles)
        : m_mixer(mixer), m_reader(std::move(reader))
    {
    }

    // Reads the files not read before, to have their sounds ready when they are played.
    void prepare(const std::vector<std::string> &files);

    // Plays the file once from its start as it is heard; false when the mixer does not play it.
    bool playOnce(const std::string &file, const Loudness &heard);
    // Stops every sound played once.
    void silence();
    // A new map began: paused looping sounds start from their beginning when they come again.
    void forgetPaused();
    // Loops each of the sounds the mixer plays as it is heard now and pauses those not named any
    // more; returns the sounds it does not play.
    std::vector<LoopingSound> setLoops(const std::vector<LoopingSound> &loops);

    // The voice playing the file once or over and over (paused when not asked for); none when the
    // mixer does not play the file or its voice has ended.
    const Voice *voice(const std::string &file) const;
    // How loud the sound played once last played, or the looping one plays now; nothing for a file
    // the mixer has not played or whose loop is paused.
    std::optional<double> volumeOf(const std::string &file) const;

private:
    // The file's sound when the mixer plays it, read now when it was not before.
    std::shared_ptr<const DecodedSound> decoded(const std::string &file);

    // The sound a voice plays once, and how it was last heard.
    struct Once {
        Mixer::VoiceId voice;
        Loudness heard;
    };

    Mixer &m_mixer;
    SoundReader m_reader;
    std::unordered_map<std::string, std::shared_ptr<const DecodedSound>> m_decoded;
    std::unordered_map<std::string, Once> m_once;
    std::unordered_map<std::string, Mixer::VoiceId> m_loops;
};

} // namespace vornik::engine
