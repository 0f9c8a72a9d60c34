/*
 * A fixed-size swatch that paints one colour and emits clicked on a left-button release inside it.
 * The owner answers clicked by picking a colour and passing it to setColour, which repaints the
 * swatch.
 */
#include "editors/colour_swatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace vornik {

namespace {
constexpr int kSide = 32;
} // namespace

ColourSwatch::ColourSwatch(QColor colour, QWidget *parent)
    : QWidget(parent), m_colour(colour)
{
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
}

void ColourSwatch::setColour(QColor colour)
{
    m_colour = colour;
    // update schedules a repaint; without it the old fill would stay until something else
    // repainted the widget.
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
    painter.setPen(Qt::black);
    // The outline rectangle is one pixel smaller at the right and bottom, because QPainter draws
    // an outline one pixel past its width. On the 32 by 32 widget, the outline runs from 0,0 to
    // 31,31.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // Checking the release position means a press that is dragged off the swatch before release
    // does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace vornik
