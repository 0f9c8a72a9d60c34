/*
 * Shows the top-left 32 x 32 pixels of the caller's picture as a fixed 256 x 256 grid, painting
 * from that image on every paint, and forwards mouse presses, moves and releases as signals with
 * widget positions. cellAt and updateCell let the editor map a position to a cell and repaint only
 * that cell after changing a pixel.
 */
#include "editors/icon_zoom_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace vornik {

namespace {
// Cells beyond a picture smaller than the grid: hatched, so they do not pass for painted pixels.
const QBrush kBeyondPicture(Qt::darkGray, Qt::BDiagPattern);
} // namespace

IconZoomGrid::IconZoomGrid(const QImage &picture, QWidget *parent)
    : QWidget(parent), m_picture(picture)
{
    setFixedSize(kCells * kCellSize, kCells * kCellSize);
    // Opaque painting is allowed because paintEvent fills the whole rect before drawing the cells.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::optional<QPoint> IconZoomGrid::cellAt(QPointF position)
{
    const int column = static_cast<int>(std::trunc(position.x() / kCellSize));
    const int row = static_cast<int>(std::trunc(position.y() / kCellSize));
    if (column < 0 || column >= kCells || row < 0 || row >= kCells)
        return std::nullopt;
    return QPoint(column, row);
}

QRect IconZoomGrid::cellFill(QPoint cell)
{
    // Cell (2, 1) fills x 17 to 23 and y 9 to 15; the first column and row of each cell stay black
    // from the background fill and form the grid lines.
    return QRect(cell.x() * kCellSize + 1, cell.y() * kCellSize + 1, kCellSize - 1, kCellSize - 1);
}

void IconZoomGrid::updateCell(QPoint cell)
{
    update(cellFill(cell));
}

void IconZoomGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const QRect fill = cellFill(QPoint(column, row));
            if (m_picture.valid(column, row)) {
                painter.fillRect(fill, QColor(m_picture.pixel(column, row)));
            } else {
                painter.fillRect(fill, Qt::white);
                painter.fillRect(fill, kBeyondPicture);
            }
        }
    }
}

void IconZoomGrid::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button(), event->position());
}

void IconZoomGrid::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(event->position());
}

void IconZoomGrid::mouseReleaseEvent(QMouseEvent *)
{
    emit released();
}

} // namespace vornik
