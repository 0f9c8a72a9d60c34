#include "engine/platform/win32/video_player.h"

#include "engine/platform/win32/frame_window.h"
#include "engine/platform/win32/wide_text.h"

namespace vornik::engine::win32 {

void VideoPlayer::setClip(const std::string &file)
{
    if (file == m_file)
        return;
    m_file = file;
    m_clip.reset();
    m_placed = RECT{};
    if (file.empty())
        return;
    m_clip = std::make_unique<MediaFile>(std::filesystem::path(WideOf(file)), m_window.handle());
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
    if (EqualRect(&area, &m_placed))
        return;
    m_placed = area;
    m_clip->placeVideo(area);
}

bool VideoPlayer::ended() const
{
    return m_clip && m_clip->isOpen() && m_clip->mode() == "stopped";
}

std::string VideoPlayer::failure() const
{
    return m_clip ? m_clip->failure() : std::string();
}

} // namespace vornik::engine::win32
