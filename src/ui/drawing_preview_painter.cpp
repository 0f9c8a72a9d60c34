/*
 * Draws a drawing tool's pending copies at preview opacity, each copy that touches the area,
 * inside a saved and restored painter state.
 */
#include "ui/drawing_preview_painter.h"

#include "core/map/canvas_tool.h"

#include <QPainter>

namespace vornik {

void PaintDrawingPreview(QPainter &painter, const DrawingPreview &preview, const QRect &area)
{
    if (preview.positions.empty())
        return;
    painter.save();
    painter.setOpacity(kPreviewOpacity);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    const QSize size = preview.copySize();
    for (QPoint position : preview.positions) {
        const QRect copy(position, size);
        if (!copy.intersects(area))
            continue;
        if (preview.picture)
            painter.drawImage(position, *preview.picture);
        else
            painter.drawRect(copy.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

} // namespace vornik
