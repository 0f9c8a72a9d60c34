#pragma once

#include <QPointF>

class QWidget;

namespace vornik::engine {

// Holds the mouse pointer in the game's window while the game is played: hidden, and brought back
// to the window's middle after each move, so that moving the mouse sideways turns without end. On
// the menu and the other screens, or while another window is active, the pointer is free.
class PointerCapture {
public:
    explicit PointerCapture(QWidget &window);

    void hold(bool playing);
    bool holds() const { return m_held; }
    // The pointer moved to the position in the window: how far sideways, in pixels, while it is held.
    int moved(QPointF position);

private:
    QWidget &m_window;
    bool m_held = false;
};

} // namespace vornik::engine
