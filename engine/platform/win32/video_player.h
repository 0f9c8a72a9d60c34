#pragma once

#include "engine/platform/win32/media_file.h"

#include <memory>
#include <string>

namespace vornik::engine::win32 {

class FrameWindow;

// Plays the clip the game shows through the system's media interface, in a window of its own over
// the game's window: as large as fits, in the middle, keeping the clip's shape (the game's frame
// behind it is black). Its sound goes to the sound device when there is one.
class VideoPlayer {
public:
    explicit VideoPlayer(const FrameWindow &window) : m_window(window) {}

    // Plays the file (a UTF-8 path) from its start; an empty name stops. The same name again
    // changes nothing.
    void setClip(const std::string &file);
    // Follows the game's window when its size changed; called once a frame.
    void follow();

    // The clip has come to its end.
    bool ended() const;
    // Why the media interface could not play the clip; empty while it can.
    std::string failure() const;
    const MediaFile *device() const { return m_clip.get(); }

private:
    const FrameWindow &m_window;
    std::string m_file;
    std::unique_ptr<MediaFile> m_clip;
    RECT m_placed{};
};

} // namespace vornik::engine::win32
