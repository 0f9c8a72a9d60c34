#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vornik::engine::win32 {

// Where a frame of the game's shape shows in a window's client area: as large as fits, in the
// middle, the rest left to black bars (an empty rectangle for an empty window).
RECT FrameAreaIn(int windowWidth, int windowHeight, int frameWidth, int frameHeight);

// What the window hands on: keys by their virtual-key code (the same for the Latin and the Russian
// layout), clicks in frame pixels, pointer moves in window pixels, and losing the keyboard.
struct WindowEvents {
    std::function<void(unsigned key, bool repeated)> keyPressed;
    std::function<void(unsigned key)> keyReleased;
    std::function<void(int x, int y)> clicked;
    std::function<void(int x, int y)> pointerMoved;
    std::function<void()> focusLost;
};

// The game's window: a client area of the frame's size in the middle of the screen, showing each
// frame it is given scaled to its size, with black bars keeping the frame's shape.
class FrameWindow {
public:
    FrameWindow(const std::string &title, int frameWidth, int frameHeight, WindowEvents events);
    ~FrameWindow();
    FrameWindow(const FrameWindow &) = delete;
    FrameWindow &operator=(const FrameWindow &) = delete;

    // Whether the window was made and is not closed yet.
    bool isOpen() const { return m_window != nullptr; }
    HWND handle() const { return m_window; }
    // The window's last error when it could not be made, as the system words it.
    const std::string &failure() const { return m_failure; }

    // Shows the frame: rows of 0xAARRGGBB pixels, top row first.
    void present(const std::uint32_t *pixels, int width, int height);
    // Hands on every message waiting, without waiting for one.
    void handleMessages();
    // Waits for the next message or until the time is up.
    void waitForMessages(int milliseconds) const;
    void close();

    // The frame's place in the client area now.
    RECT frameArea() const;
    // The middle of the client area, in screen pixels.
    POINT middleOnScreen() const;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paint(HDC context) const;

    HWND m_window = nullptr;
    WindowEvents m_events;
    int m_frameWidth;
    int m_frameHeight;
    std::vector<std::uint32_t> m_frame;
    std::string m_failure;
};

} // namespace vornik::engine::win32
