#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/session/key_state.h"
#include "engine/platform/qt/pointer_capture.h"
#include "engine/platform/qt/sound_board.h"
#include "engine/platform/qt/video_player.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace vornik::engine {

class GameSession;

// The game's window: runs the session at its fixed tick against the clock, shows its frames
// scaled to the window (black bars keep the shape), and hands it the keys, the clicks, the sounds
// and the video clip it asks for.
class GameWindow : public QWidget {
    Q_OBJECT

public:
    explicit GameWindow(GameSession &session);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void advance();
    // Plays the clip the session shows, hands it the pictures and tells it when the clip is over.
    void followVideo();
    QRect frameArea() const;

    GameSession &m_session;
    KeyState m_keys;
    PointerCapture m_pointer{*this};
    SoundBoard m_sounds;
    VideoPlayer m_video;
    pictures::Picture m_frame;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_ticksDone = 0;
};

} // namespace vornik::engine
