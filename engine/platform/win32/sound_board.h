#pragma once

#include "engine/core/simulation/triggers.h"
#include "engine/platform/win32/media_file.h"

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

// Plays the game's sounds through the system's media interface, as the Linux build's sound board
// does: each sound file on a device of its own, started again from the beginning when it comes
// again; the map's track, the walking sound and the looping sounds over and over. A looping sound no
// longer asked for pauses, and goes on from there when it is asked for again (after the menu or a
// video) until a new map starts. Without a sound device nothing is heard and nothing fails; with
// one, a file that cannot be played is told, with its reason. Files are UTF-8 paths.
class SoundBoard {
public:
    SoundBoard();

    // Plays the file once from its start, as loud as the gain (0 to 1) says.
    void playOnce(const std::string &file, double gain);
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
    // Starts again the looping sounds that came to their end; called once a frame.
    void keepLooping();

    // The device that plays the file, looping or once, playing or paused; none when it is not kept.
    const MediaFile *device(const std::string &file) const;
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
};

} // namespace vornik::engine::win32
