/*
 * Hides the pointer, keeps it inside the client area and puts it back in the middle while the game
 * is played in the foreground window. The caller passes the playing state to hold, which lets the
 * pointer go otherwise, and moved turns each move into a sideways offset from the middle.
 */
#include "engine/platform/win32/pointer_hold.h"

#include "engine/platform/win32/frame_window.h"

namespace vornik::engine::win32 {

PointerHold::~PointerHold()
{
    release();
}

void PointerHold::hold(bool playing)
{
    const bool active = m_window.isOpen() && GetForegroundWindow() == m_window.handle();
    if (!(playing && active)) {
        release();
        return;
    }
    if (m_held)
        return;
    m_held = true;
    ShowCursor(FALSE);
    RECT client{};
    GetClientRect(m_window.handle(), &client);
    // ClipCursor takes screen coordinates, so both corners of the client rectangle are mapped onto
    // the screen.
    MapWindowPoints(m_window.handle(), nullptr, reinterpret_cast<POINT *>(&client), 2);
    ClipCursor(&client);
    const POINT middle = m_window.middleOnScreen();
    SetCursorPos(middle.x, middle.y);
}

void PointerHold::release()
{
    if (!m_held)
        return;
    m_held = false;
    ClipCursor(nullptr);
    ShowCursor(TRUE);
}

int PointerHold::moved(int x, int y)
{
    if (!m_held)
        return 0;
    POINT at{x, y};
    ClientToScreen(m_window.handle(), &at);
    const POINT middle = m_window.middleOnScreen();
    if (at.x == middle.x && at.y == middle.y)
        return 0;
    SetCursorPos(middle.x, middle.y);
    return at.x - middle.x;
}

} // namespace vornik::engine::win32
