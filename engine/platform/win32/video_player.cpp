/*
 * Shows one clip at a time in a black child window of the game's window. setClip tears down the
 * old clip and its window, makes new ones and starts playing. follow is called each frame to fit
 * the child window to the game's window, while ended and failure report on the device.
 */
#include "engine/platform/win32/video_player.h"

#include "engine/platform/win32/frame_window.h"
#include "engine/platform/win32/wide_text.h"

namespace vornik::engine::win32 {

VideoPlayer::~VideoPlayer()
{
    stop();
}

void VideoPlayer::stop()
{
    // The device lets go of the window before the window goes.
    m_clip.reset();
    if (m_screen != nullptr)
        DestroyWindow(m_screen);
    m_screen = nullptr;
    // Cleared so that the next clip's first follow places its window.
    m_placed = RECT{};
}

void VideoPlayer::setClip(const std::string &file)
{
    if (file == m_file)
        return;
    m_file = file;
    stop();
    if (file.empty())
        return;
    // A black child window, shown once it is placed over the frame.
    m_screen = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_BLACKRECT, 0, 0, 0, 0, m_window.handle(), nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    m_clip = std::make_unique<MediaFile>(std::filesystem::path(WideOf(file)), m_screen);
    follow();
    m_clip->playFromStart();
}

void VideoPlayer::follow()
{
    if (!m_clip || !m_clip->isOpen())
        return;
    RECT client{};
    GetClientRect(m_window.handle(), &client);
    const SIZE clip = m_clip->videoSize();
    const RECT area = FrameAreaIn(client.right, client.bottom, clip.cx, clip.cy);
    // When the area has not changed, the window is not moved and the picture is not resized, so
    // calling this each frame costs little.
    if (EqualRect(&area, &m_placed))
        return;
    m_placed = area;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    SetWindowPos(m_screen, HWND_TOP, area.left, area.top, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_clip->fillVideoWindow(width, height);
}

bool VideoPlayer::ended() const
{
    // A clip that failed to open never reports an end.
    return m_clip && m_clip->isOpen() && m_clip->mode() == "stopped";
}

std::string VideoPlayer::failure() const
{
    return m_clip ? m_clip->failure() : std::string();
}

} // namespace vornik::engine::win32
