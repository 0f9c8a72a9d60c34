/*
 * Paints the map's decorations over the canvas in screen pixels: grid lines limited to the part of
 * the map inside the repainted area, and the frame along the map's edges with a size label. Both
 * functions save and restore the painter, so the caller's pen and brush come back unchanged.
 */
#include "ui/canvas_decor.h"

#include <QPainter>

namespace vornik {

namespace {

// Black at low alpha, so the lines darken the icons beneath without hiding them.
const QColor kGridColour(0, 0, 0, 48);
const QColor kBorderColour(0, 0, 128);
const QColor kSizeBackground(255, 255, 255, 200);
constexpr int kSizeMargin = 4;

// The screen coordinates of the multiples of step from first to last map pixel (both included).
template <typename Draw>
void eachLine(const ViewTransform &zoom, int first, int last, int step, Draw &&draw)
{
    // first is rounded up to the next multiple of step: first 50 with step 32 gives 64, then 96,
    // and so on up to last; a first at or below 0 starts at 0.
    int line = first <= 0 ? 0 : (first + step - 1) / step * step;
    for (; line <= last; line += step)
        draw(zoom.toScreen(QPoint(line, line)).x());
}

} // namespace

void PaintGridLines(QPainter &painter, const ViewTransform &zoom, const QRect &screenArea, QSize map, QSize step)
{
    const QRect shown = zoom.toMap(screenArea).intersected(QRect(QPoint(0, 0), map));
    if (shown.isEmpty())
        return;
    // The lines run only across the shown part of the map on the screen, not across the whole
    // repainted area.
    const QRect screen = zoom.toScreen(shown);
    painter.save();
    painter.setPen(QPen(kGridColour, 0));
    if (zoom.screenLength(step.width()) >= kMinimumGridSpacing)
        eachLine(zoom, shown.left(), shown.right(), step.width(),
                 [&](int x) { painter.drawLine(x, screen.top(), x, screen.bottom()); });
    if (zoom.screenLength(step.height()) >= kMinimumGridSpacing)
        eachLine(zoom, shown.top(), shown.bottom(), step.height(),
                 [&](int y) { painter.drawLine(screen.left(), y, screen.right(), y); });
    painter.restore();
}

void PaintMapBorder(QPainter &painter, const ViewTransform &zoom, QSize map)
{
    const QRect edge = zoom.toScreen(QRect(QPoint(0, 0), map));
    painter.save();
    painter.setPen(QPen(kBorderColour, 0));
    painter.setBrush(Qt::NoBrush);
    // The frame's right and bottom lines fall on the map's last pixel column and row.
    painter.drawRect(edge.adjusted(0, 0, -1, -1));
    const QString size = QStringLiteral("%1 × %2").arg(map.width()).arg(map.height());
    QRect label = painter.fontMetrics().boundingRect(size).adjusted(-2, 0, 2, 0);
    label.moveBottomRight(edge.bottomRight() - QPoint(kSizeMargin, kSizeMargin));
    painter.fillRect(label, kSizeBackground);
    painter.drawText(label, Qt::AlignCenter, size);
    painter.restore();
}

} // namespace vornik
