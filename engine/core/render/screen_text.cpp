/*
 * Helpers the screens share for drawing bold, shadowed text onto the frame through a QPainter.
 */
#include "engine/core/render/screen_text.h"

#include <QPainter>

namespace vornik::engine {

pictures::Rect ScreenArea(const pictures::Picture &frame)
{
    return {0, 0, frame.width, frame.height};
}

QFont ScreenFont(const QFont &base, int pixelSize)
{
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

void DrawScreenText(QPainter &painter, QPoint baseline, const QString &text, const QColor &colour, int pixelSize)
{
    // The font and pen stay set on the painter afterwards, so later drawing with it inherits them.
    painter.setFont(ScreenFont(painter.font(), pixelSize));
    // Black text gets a light shadow instead.
    painter.setPen(colour.lightness() < 64 ? QColor(200, 200, 200) : QColor(0, 0, 0));
    // The shadow is drawn first, one pixel down and to the right, so the text drawn after it
    // covers it.
    painter.drawText(baseline + QPoint(1, 1), text);
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

} // namespace vornik::engine
