#pragma once

#include "engine/core/audio/mixed_sounds.h"
#include "engine/core/simulation/triggers.h"
#include "engine/platform/win32/media_file.h"
#include "engine/platform/win32/sound_decoding.h"
#include "engine/platform/win32/wave_output.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vornik::engine::win32 {

// A sound file the media interface could not open or play, and its reason.
struct SoundFailure {
    std::string file;
    std::string reason;
};

// Plays the game's sounds as the Linux build's sound board does. Those the mixer takes, WAV files it
// reads and sounds the system decodes whole (MP3, WMA), go through the mixer into the wave output,
// each as loud and from the side it is heard; the others (MIDI, which has no decoder, a file the
// system cannot decode or one too long), the map's track and the walking sound go through the
// system's media interface, each file on a device of its own, with a volume where the device has one
// but no side. A sound played once starts again from the beginning when it comes again; the map's track,
// the walking sound and the looping sounds play over and over. A looping sound no longer asked for
// pauses, and goes on from there when it is asked for again (after the menu or a video) until a new
// map starts. Without a sound device nothing is heard and nothing fails; with one, a file that
// cannot be played is told, with its reason. Files are UTF-8 paths.
class SoundBoard {
public:
    SoundBoard();

    // Reads the sounds of the files, those not read before, to have them ready when they are played.
    void prepare(const std::vector<std::string> &files) { m_mixed.prepare(files); }
    // Plays the file once from its start, as it is heard.
    void playOnce(const std::string &file, const Loudness &heard);
    // Stops every sound played once.
    void silence();
    // A new map began: paused looping sounds start from their beginning when they come again.
    void forgetPaused();
    // Loops the file; an empty name stops it. The same name again changes nothing.
    void setTrack(const std::string &file);
    void setWalking(const std::string &file);
    // Loops each of the sounds as loud as it is heard; those looping before and not named any more
    // pause.
    void setLoops(const std::vector<LoopingSound> &loops);
    // Starts again the media interface's looping sounds that came to their end and hands the wave
    // output what the mixer makes now; called once a frame.
    void keepPlaying();

    // The device that plays the file, looping or once, playing or paused; none when it is not kept
    // or the file goes through the mixer.
    const MediaFile *device(const std::string &file) const;
    // The mixer's voice playing the file once or over and over (paused when not asked for); none
    // when the file does not go through the mixer or its voice has ended.
    const Voice *mixed(const std::string &file) const { return m_mixed.voice(file); }
    // What could not be played since the last call.
    std::vector<SoundFailure> takeFailures();

private:
    std::unique_ptr<MediaFile> open(const std::string &file);
    // The paused device of the file, or a new one, playing.
    std::unique_ptr<MediaFile> resume(const std::string &file);
    void loop(std::unique_ptr<MediaFile> &channel, std::string &playing, const std::string &file);
    void pause(std::unique_ptr<MediaFile> channel, const std::string &file);

    bool m_hasDevice;
    std::map<std::string, std::unique_ptr<MediaFile>> m_once;
    std::map<std::string, std::unique_ptr<MediaFile>> m_loops;
    std::map<std::string, std::unique_ptr<MediaFile>> m_paused;
    std::unique_ptr<MediaFile> m_track;
    std::string m_trackFile;
    std::unique_ptr<MediaFile> m_walking;
    std::string m_walkingFile;
    std::vector<SoundFailure> m_failures;
    WaveOutput m_output;
    MixedSounds m_mixed{m_output.mixer(), ReadSoundFiles};
};

} // namespace vornik::engine::win32
