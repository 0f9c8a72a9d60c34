#pragma once

#include "engine/platform/win32/media_file.h"

#include <memory>
#include <string>

namespace vornik::engine::win32 {

class FrameWindow;

// Plays the clip the game shows through the system's media interface, in a child window of the
// game's window: as large as fits, in the middle, keeping the clip's shape (the game's frame
// round it is black). Its sound goes to the sound device when there is one.
class VideoPlayer {
public:
    explicit VideoPlayer(const FrameWindow &window) : m_window(window) {}
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer &) = delete;
    VideoPlayer &operator=(const VideoPlayer &) = delete;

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
    // The window the clip shows in while there is a clip; none otherwise.
    HWND screen() const { return m_screen; }

private:
    void stop();

    const FrameWindow &m_window;
    std::string m_file;
    HWND m_screen = nullptr;
    std::unique_ptr<MediaFile> m_clip;
    RECT m_placed{};
};

} // namespace vornik::engine::win32
