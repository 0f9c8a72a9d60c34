#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace vornik::engine::win32 {

// One sound or clip opened through the system's media control interface (MCI), which picks the
// device by the file's kind: WAV, MIDI, MP3, WMA, AVI. A clip shows in the window it is given.
// Without a sound device the file still opens and reports its length and state.
class MediaFile {
public:
    explicit MediaFile(const std::filesystem::path &file, HWND videoWindow = nullptr);
    ~MediaFile();
    MediaFile(const MediaFile &) = delete;
    MediaFile &operator=(const MediaFile &) = delete;

    bool isOpen() const { return m_open; }
    // Why the file could not be opened or played, as the media interface words it; empty while it can.
    const std::string &failure() const { return m_failure; }

    void play();
    void playFromStart();
    void pause();
    // Loudness from 0 to 1, where the device can change it; the same loudness again sends nothing.
    void setVolume(double volume);
    // The clip's picture fills its window, which is that large now.
    void fillVideoWindow(int width, int height);
    // The clip's own size in pixels; zero for a sound.
    SIZE videoSize() const;

    // The device's own word for its state: "playing", "paused", "stopped", "not ready" and the like.
    std::string mode() const;
    long lengthMs() const;
    long positionMs() const;

private:
    // Sends the command with the file's alias after its first word; the reply, or empty on failure.
    std::wstring send(const std::wstring &verb, const std::wstring &rest = {}, bool keepFailure = true) const;

    std::wstring m_alias;
    bool m_open = false;
    int m_volume = -1;   // as last set, in thousandths; none yet
    mutable std::string m_failure;
};

} // namespace vornik::engine::win32
