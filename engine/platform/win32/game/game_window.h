#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/session/key_state.h"
#include "engine/platform/win32/frame_window.h"
#include "engine/platform/win32/game_clock.h"
#include "engine/platform/win32/pointer_hold.h"
#include "engine/platform/win32/sound_board.h"
#include "engine/platform/win32/video_player.h"

#include <cstdint>
#include <string>

namespace vornik::engine {
class GameSession;
}

namespace vornik::engine::win32 {

// The game's window on Windows, as the Linux one: runs the session at its fixed tick against the
// clock, shows its frames scaled to the window (black bars keep the shape), and hands it the keys,
// the clicks, the sounds and the video clip it asks for.
class GameWindow {
public:
    explicit GameWindow(GameSession &session);

    bool isOpen() const { return m_window.isOpen(); }
    // Why the window could not be made, as the system words it.
    const std::string &failure() const { return m_window.failure(); }
    // Plays until the window is closed or the game ends.
    void run();

private:
    WindowEvents events();
    void advance();
    // Plays the clip the session shows and tells it when the clip is over.
    void followVideo();
    void playSounds();

    GameSession &m_session;
    KeyState m_keys;
    FrameWindow m_window;
    PointerHold m_pointer{m_window};
    SoundBoard m_sounds;
    VideoPlayer m_video{m_window};
    pictures::Picture m_frame;
    GameClock m_clock;
    std::int64_t m_ticksDone = 0;
};

} // namespace vornik::engine::win32
