#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

namespace vornik {

// The icon editor's drawing area: the top-left 32 x 32 pixels of a picture, each shown as an 8 x 8
// cell with a black line on its top and left side. It only shows the picture it watches and reports
// the mouse; the editor decides what a press or a move paints.
class IconZoomGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCells = 32;
    static constexpr int kCellSize = 8;

    // The grid watches the picture (owned by the caller, who calls update() after changing it).
    explicit IconZoomGrid(const QImage &picture, QWidget *parent = nullptr);

    // The cell under a position of the grid, the position divided by the cell size and cut toward
    // zero; none outside the 32 x 32 cells.
    static std::optional<QPoint> cellAt(QPointF position);
    void updateCell(QPoint cell);

signals:
    void pressed(Qt::MouseButton button, QPointF position);
    void moved(QPointF position);
    void released();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static QRect cellFill(QPoint cell);

    const QImage &m_picture;
};

} // namespace vornik
