/*
 * Qt window that drives a GameSession. A timer calls advance about every 16 ms. Advance steps the
 * session by whole ticks of elapsed time, then brings video, sounds, the pointer and quitting up
 * to date, and asks for a repaint. paintEvent renders the frame and scales it to the window,
 * keeping its shape. Key and mouse events feed both the held-key state and the session's screen.
 */
#include "engine/platform/qt/game_window.h"

#include "engine/platform/qt/toolkit_picture.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "engine/core/world/level_sounds.h"
#include "engine/core/world/units.h"
#include "engine/platform/qt/qt_keys.h"

#include "engine/core/formats/names.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace vornik::engine {

namespace {

// About sixty frames a second.
constexpr int kFrameMs = 16;
// After a stall the game catches up this far at most, rather than jumping ahead.
constexpr qint64 kMostTicksPerFrame = 10;

// Turns the sound layer's failure messages into plain strings for the session.
std::vector<std::string> textsOf(const QStringList &list)
{
    std::vector<std::string> texts;
    for (const QString &text : list)
        texts.push_back(text.toStdString());
    return texts;
}

} // namespace

GameWindow::GameWindow(GameSession &session) : m_session(session), m_frame(kScreenWidth, kScreenHeight)
{
    setWindowTitle(QString::fromUtf8(formats::names::kGameName));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kScreenWidth, kScreenHeight);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, &GameWindow::advance);
    // The clock starts with the timer, so tick counting begins at zero.
    m_clock.start();
    m_timer.start();
}

void GameWindow::advance()
{
    // These are the ticks due since the clock started. For example, 1234 ms gives 123 ticks.
    const qint64 due = m_clock.elapsed() / kTickMs;
    const qint64 ticks = std::min(due - m_ticksDone, kMostTicksPerFrame);
    for (qint64 tick = 0; tick < ticks; ++tick)
        m_session.step(m_keys.takeInput());
    // This is set to the due count even when the ticks were capped, so ticks dropped after a stall
    // are never made up later.
    m_ticksDone = due;
    // Video is followed before events are taken, so any changes it makes to the session are
    // included in this frame's events.
    followVideo();
    const TickEvents events = m_session.takeEvents();
    // The map's sounds are read while it starts, not one by one as they first sound.
    if (events.mapStarted && m_session.level())
        m_sounds.prepare(SoundsOf(*m_session.level()));
    m_sounds.play(events);
    // Track, walking sound and loops are set every frame, so they follow the session's current
    // state.
    m_sounds.setTrack(QString::fromStdString(m_session.track()));
    m_sounds.setWalking(QString::fromStdString(m_session.walkingSound()));
    m_sounds.setLoops(m_session.loopingSounds());
    m_session.tell(textsOf(m_sounds.takeFailures()));
    // The pointer is held only while playing, so it stays free in menus.
    m_pointer.hold(m_session.screen() == GameSession::Screen::Playing);
    if (m_session.wantsToQuit())
        close();
    update();
}

void GameWindow::followVideo()
{
    // If the session names a clip, the player shows it. A failure or the clip's end is then
    // reported back; otherwise the current picture is handed to the session.
    m_video.setClip(QString::fromStdString(m_session.video()));
    if (!m_video.failure().isEmpty())
        m_session.videoFailed(m_video.failure().toStdString());
    else if (m_video.ended())
        m_session.videoEnded();
    else
        m_session.showVideoPicture(PictureOfImage(m_video.picture()));
    // A clip that is over is let go at once, so the same clip can come again for another object.
    m_video.setClip(QString::fromStdString(m_session.video()));
}

QRect GameWindow::frameArea() const
{
    // The frame is scaled to fit the window at its own shape and centred, leaving bars on two
    // sides.
    const QSize shown = QSize(kScreenWidth, kScreenHeight).scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

void GameWindow::paintEvent(QPaintEvent *)
{
    m_session.render(m_frame);
    // Wraps the frame's pixels without copying them. The row length is width times pixel size.
    const QImage shown(reinterpret_cast<const uchar *>(m_frame.pixels.data()), m_frame.width, m_frame.height,
                       m_frame.width * int(sizeof(pictures::Pixel)), QImage::Format_RGB32);
    QPainter painter(this);
    // Fills the bars around the scaled frame.
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(frameArea(), shown);
}

void GameWindow::keyPressEvent(QKeyEvent *event)
{
    const Key key = GameKeyOf(event->key());
    m_keys.press(key, event->isAutoRepeat());
    // Auto-repeats reach the held-key state but not the screen, so holding a key chooses a menu
    // item only once.
    if (event->isAutoRepeat())
        return;
    m_session.press(ScreenKeyOf(key));
    followVideo();
}

void GameWindow::keyReleaseEvent(QKeyEvent *event)
{
    m_keys.release(GameKeyOf(event->key()), event->isAutoRepeat());
}

void GameWindow::mousePressEvent(QMouseEvent *event)
{
    const QRect area = frameArea();
    if (area.isEmpty())
        return;
    // Maps the window position to a frame pixel by the width ratio. The height uses the same ratio
    // because the shape is kept.
    const QPointF inFrame = (event->position() - area.topLeft()) * (double(kScreenWidth) / area.width());
    const QPoint pixel = inFrame.toPoint();
    m_session.click({pixel.x(), pixel.y()});
    followVideo();
}

void GameWindow::mouseMoveEvent(QMouseEvent *event)
{
    // The pointer turns raw positions into movement for the keys' mouse input.
    m_keys.moveMouse(m_pointer.moved(event->position()));
}

void GameWindow::focusOutEvent(QFocusEvent *)
{
    // Keys let go while another window has the focus would stay held.
    m_keys.releaseAll();
}

} // namespace vornik::engine
