/*
 * Captures the pointer while the game plays in the active window: it is hidden, grabbed and put in
 * the window's middle, and after each move the sideways offset is taken and the pointer is put
 * back. The constructor turns on mouse tracking so moves arrive without a button held.
 */
#include "engine/platform/qt/pointer_capture.h"

#include <QCursor>
#include <QWidget>

#include <cmath>

namespace vornik::engine {

PointerCapture::PointerCapture(QWidget &window) : m_window(window)
{
    m_window.setMouseTracking(true);
}

void PointerCapture::hold(bool playing)
{
    const bool held = playing && m_window.isActiveWindow();
    // Only a change of state grabs or releases the pointer, so repeated calls do nothing.
    if (held == m_held)
        return;
    m_held = held;
    if (held) {
        m_window.setCursor(Qt::BlankCursor);
        m_window.grabMouse();
        QCursor::setPos(m_window.mapToGlobal(m_window.rect().center()));
    } else {
        m_window.releaseMouse();
        m_window.unsetCursor();
    }
}

int PointerCapture::moved(QPointF position)
{
    if (!m_held)
        return 0;
    const QPoint middle = m_window.rect().center();
    // E.g. a middle at x 400 and a position at 412.6 round to 413, giving 13 pixels.
    const int sideways = int(std::lround(position.x())) - middle.x();
    if (sideways != 0)
        QCursor::setPos(m_window.mapToGlobal(middle));
    return sideways;
}

} // namespace vornik::engine
