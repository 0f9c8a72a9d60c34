/*
 * Draws the whole map scaled to the widget with the placed-objects painter and caches the result
 * in m_picture, rebuilding it only while m_stale is set. Map changes start a 200 ms single-shot
 * timer that marks the picture stale and repaints. Scroll and zoom changes repaint at once,
 * reusing the cached picture and moving only the frame. Mouse positions are mapped back through
 * the fitting transform, and the canvas is centred on the map point found.
 */
#include "ui/map_overview.h"

#include "core/map/map_document.h"
#include "ui/canvas_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace vornik {

namespace {

constexpr int kPreferredSide = 200;
constexpr int kRedrawDelayMilliseconds = 200;
const QColor kOutside(160, 160, 160);
const QColor kFrameColour(220, 0, 0);

} // namespace

MapOverview::MapOverview(CanvasWidget &canvas, const MapDocument &map, QWidget *parent)
    : QWidget(parent)
    , m_canvas(canvas)
    , m_map(map)
    , m_redraw(new QTimer(this))
{
    setMinimumSize(64, 64);
    setCursor(Qt::PointingHandCursor);
    m_redraw->setSingleShot(true);
    m_redraw->setInterval(kRedrawDelayMilliseconds);
    connect(m_redraw, &QTimer::timeout, this, [this] {
        m_stale = true;
        update();
    });
    connect(&map, &MapDocument::entryChanged, this, &MapOverview::redrawLater);
    connect(&map, &MapDocument::reset, this, &MapOverview::redrawLater);
    connect(&map, &MapDocument::canvasSizeChanged, this, &MapOverview::redrawLater);
    // The frame follows the canvas's scrolling and zoom at once.
    const auto frameMoved = [this] { update(); };
    connect(canvas.view()->horizontalScrollBar(), &QScrollBar::valueChanged, this, frameMoved);
    connect(canvas.view()->verticalScrollBar(), &QScrollBar::valueChanged, this, frameMoved);
    connect(&canvas, &CanvasWidget::zoomChanged, this, frameMoved);
}

QSize MapOverview::sizeHint() const
{
    return QSize(kPreferredSide, kPreferredSide);
}

ViewTransform MapOverview::zoom() const
{
    return ViewTransform::fitting(m_map.canvasSize(), size());
}

void MapOverview::redrawLater()
{
    // An active timer is not restarted, so a continuous stream of changes still redraws every 200
    // ms instead of waiting for the changes to stop.
    if (!m_redraw->isActive())
        m_redraw->start();
}

void MapOverview::paintEvent(QPaintEvent *)
{
    const ViewTransform fit = zoom();
    if (m_stale) {
        // boundedTo keeps the picture within the widget; an empty size gives a null image, which
        // is left unpainted and draws nothing.
        m_picture = QImage(fit.toScreen(m_map.canvasSize()).boundedTo(size()), QImage::Format_ARGB32_Premultiplied);
        if (!m_picture.isNull()) {
            QPainter onPicture(&m_picture);
            // The tooltip base colour serves as the map's background.
            m_painter.paint(onPicture, m_map, fit, m_picture.rect(), palette().color(QPalette::ToolTipBase));
        }
        m_stale = false;
    }
    QPainter painter(this);
    painter.fillRect(rect(), kOutside);
    painter.drawImage(0, 0, m_picture);
    painter.setPen(QPen(kFrameColour, 0));
    painter.setBrush(Qt::NoBrush);
    // Intersecting with the picture keeps the frame on the picture's edge when the canvas shows
    // more than the map.
    painter.drawRect(fit.toScreen(m_canvas.visibleMapArea()).intersected(m_picture.rect()).adjusted(0, 0, -1, -1));
}

void MapOverview::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        jumpTo(event->position().toPoint());
}

void MapOverview::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        jumpTo(event->position().toPoint());
}

void MapOverview::resizeEvent(QResizeEvent *event)
{
    // A new size changes the fit, so the picture is remade at the next paint without waiting for
    // the timer.
    m_stale = true;
    QWidget::resizeEvent(event);
}

void MapOverview::jumpTo(QPoint position)
{
    m_canvas.centerOn(zoom().toMap(position));
}

} // namespace vornik
