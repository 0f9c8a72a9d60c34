#include "widgets/picture_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace vornik {

namespace {
constexpr int kChessSquare = 8;
const QColor kChessLight(0xff, 0xff, 0xff);
const QColor kChessDark(0xcc, 0xcc, 0xcc);
} // namespace

PictureView::PictureView(Fit fit, QSize area, QWidget *parent)
    : QWidget(parent), m_fit(fit)
{
    setFixedSize(area);
}

void PictureView::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
    emit pictureChanged();
}

void PictureView::clear()
{
    setPicture(QImage());
}

QRect PictureView::targetRect() const
{
    const QSize own = m_picture.size();
    switch (m_fit) {
    case Fit::Stretch:
        return rect();
    case Fit::Centre:
        return QRect(QPoint((width() - own.width()) / 2, (height() - own.height()) / 2), own);
    case Fit::ShrinkOnChessboard: {
        const QSize shown = own.width() > width() || own.height() > height() ? own.scaled(size(), Qt::KeepAspectRatio) : own;
        return QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    }
    }
    return rect();
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fit == Fit::ShrinkOnChessboard) {
        for (int y = 0; y < height(); y += kChessSquare)
            for (int x = 0; x < width(); x += kChessSquare)
                painter.fillRect(x, y, kChessSquare, kChessSquare,
                                 ((x + y) / kChessSquare) % 2 == 0 ? kChessLight : kChessDark);
    }
    if (m_picture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_fit == Fit::ShrinkOnChessboard);
    painter.drawImage(targetRect(), m_picture);
}

void PictureView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace vornik
