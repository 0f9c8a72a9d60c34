#pragma once

#include "ui/placed_objects_painter.h"

#include <QImage>
#include <QWidget>

class QTimer;

namespace vornik {

class CanvasWidget;
class MapDocument;

// The whole map small, with a frame round the part the canvas shows; a press or a drag with the
// left button brings the canvas there. The picture is made again a moment after the map changes,
// not on every change, so dragging a copy stays quick on a big map.
class MapOverview : public QWidget {
    Q_OBJECT

public:
    MapOverview(CanvasWidget &canvas, const MapDocument &map, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // The zoom the whole map is drawn at, to fit this widget.
    ViewTransform zoom() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void redrawLater();
    void jumpTo(QPoint position);

    CanvasWidget &m_canvas;
    const MapDocument &m_map;
    PlacedObjectsPainter m_painter;
    QImage m_picture;
    bool m_stale = true;
    QTimer *m_redraw;
};

} // namespace vornik
