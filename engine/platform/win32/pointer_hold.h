#pragma once

namespace vornik::engine::win32 {

class FrameWindow;

// Holds the mouse pointer in the game's window while the game is played: hidden, kept inside the
// window and brought back to its middle after each move, so that moving the mouse sideways turns
// without end. On the menu and the other screens, or while another window is active, it is free.
class PointerHold {
public:
    explicit PointerHold(const FrameWindow &window) : m_window(window) {}
    ~PointerHold();
    PointerHold(const PointerHold &) = delete;
    PointerHold &operator=(const PointerHold &) = delete;

    void hold(bool playing);
    bool holds() const { return m_held; }
    // The pointer moved to the client position: how far sideways, in pixels, while it is held.
    int moved(int x, int y);

private:
    void release();

    const FrameWindow &m_window;
    bool m_held = false;
};

} // namespace vornik::engine::win32
