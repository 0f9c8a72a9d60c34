#include "engine/platform/win32/game/game_window.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "engine/core/world/level_sounds.h"
#include "engine/core/world/units.h"
#include "engine/core/formats/names.h"
#include "engine/platform/win32/game/virtual_keys.h"

#include <mmsystem.h>

#include <algorithm>

namespace vornik::engine::win32 {

namespace {

// About sixty frames a second.
constexpr int kFrameMs = 16;
// After a stall the game catches up this far at most, rather than jumping ahead.
constexpr std::int64_t kMostTicksPerFrame = 10;

} // namespace

GameWindow::GameWindow(GameSession &session)
    : m_session(session), m_window(std::string(formats::names::kGameName), kScreenWidth, kScreenHeight, events()),
      m_frame(kScreenWidth, kScreenHeight)
{
}

WindowEvents GameWindow::events()
{
    WindowEvents events;
    events.keyPressed = [this](unsigned virtualKey, bool repeated) {
        const Key key = GameKeyOfVirtualKey(virtualKey);
        m_keys.press(key, repeated);
        if (repeated)
            return;
        m_session.press(ScreenKeyOf(key));
        followVideo();
    };
    events.keyReleased = [this](unsigned virtualKey) { m_keys.release(GameKeyOfVirtualKey(virtualKey), false); };
    events.clicked = [this](int x, int y) {
        m_session.click(GridPoint{x, y});
        followVideo();
    };
    events.pointerMoved = [this](int x, int y) { m_keys.moveMouse(m_pointer.moved(x, y)); };
    // Keys let go while another window has the keyboard would stay held.
    events.focusLost = [this] { m_keys.releaseAll(); };
    return events;
}

void GameWindow::run()
{
    // Waits to the millisecond, not to the system's default 15.6 ms step.
    timeBeginPeriod(1);
    while (m_window.isOpen()) {
        const std::int64_t frameStart = m_clock.elapsedMs();
        m_window.handleMessages();
        if (!m_window.isOpen())
            break;
        advance();
        m_session.render(m_frame);
        m_window.present(m_frame.pixels.data(), m_frame.width, m_frame.height);
        m_window.waitForMessages(int(frameStart + kFrameMs - m_clock.elapsedMs()));
    }
    timeEndPeriod(1);
}

void GameWindow::advance()
{
    const std::int64_t due = m_clock.elapsedMs() / kTickMs;
    const std::int64_t ticks = std::min(due - m_ticksDone, kMostTicksPerFrame);
    for (std::int64_t tick = 0; tick < ticks; ++tick)
        m_session.step(m_keys.takeInput());
    m_ticksDone = due;
    followVideo();
    playSounds();
    m_pointer.hold(m_session.screen() == GameSession::Screen::Playing);
    if (m_session.wantsToQuit())
        m_window.close();
}

void GameWindow::playSounds()
{
    const TickEvents events = m_session.takeEvents();
    if (events.silence)
        m_sounds.silence();
    if (events.mapStarted)
        m_sounds.forgetPaused();
    // The map's sounds are read while it starts, not one by one as they first sound.
    if (events.mapStarted && m_session.level())
        m_sounds.prepare(SoundsOf(*m_session.level()));
    for (std::size_t index = 0; index < events.sounds.size(); ++index)
        m_sounds.playOnce(events.sounds[index], events.loudness.at(index));
    m_sounds.setTrack(m_session.track());
    m_sounds.setWalking(m_session.walkingSound());
    m_sounds.setLoops(m_session.loopingSounds());
    m_sounds.keepPlaying();
    std::vector<std::string> problems;
    for (const SoundFailure &failure : m_sounds.takeFailures())
        problems.push_back(messages::soundNotPlayable(failure.file, failure.reason));
    m_session.tell(problems);
}

void GameWindow::followVideo()
{
    m_video.setClip(m_session.video());
    if (!m_video.failure().empty())
        m_session.videoFailed(m_video.failure());
    else if (m_video.ended())
        m_session.videoEnded();
    // A clip that is over is let go at once, so the same clip can come again for another object.
    m_video.setClip(m_session.video());
    m_video.follow();
}

} // namespace vornik::engine::win32
