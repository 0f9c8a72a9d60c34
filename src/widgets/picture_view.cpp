/*
 * Holds one picture and paints it according to its Fit mode. setPicture and
 * setKeyColourTransparent both rebuild m_shown, the copy that is actually painted, and schedule a
 * repaint. paintEvent then only draws m_shown into targetRect(), over a chessboard in the two
 * chessboard modes. In OwnSize mode the control resizes itself to each non-null picture.
 */
#include "widgets/picture_view.h"

#include "core/map/transparent_icon.h"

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

PictureView::PictureView(Fit fit, QWidget *parent)
    : QWidget(parent), m_fit(fit)
{
}

void PictureView::setPicture(const QImage &picture)
{
    m_picture = picture;
    // Clearing to a null picture keeps the current size, so an OwnSize control keeps the size of
    // its last picture.
    if (m_fit == Fit::OwnSize && !picture.isNull())
        setFixedSize(picture.size());
    showPicture();
    emit pictureChanged();
}

void PictureView::clear()
{
    setPicture(QImage());
}

void PictureView::setKeyColourTransparent(bool transparent)
{
    m_keyColourTransparent = transparent;
    showPicture();
}

void PictureView::showPicture()
{
    // The key-colour copy is made only for showing; m_picture, which picture() hands out, keeps
    // the original colours.
    m_shown = m_keyColourTransparent ? TransparentIcon(m_picture) : m_picture;
    update();
}

QRect PictureView::targetRect() const
{
    const QSize own = m_picture.size();
    QSize shown = own;
    switch (m_fit) {
    case Fit::Stretch:
    case Fit::OwnSize:
        return rect();
    case Fit::Centre:
        break;
    case Fit::ShrinkOnChessboard:
        if (own.width() > width() || own.height() > height())
            shown = own.scaled(size(), Qt::KeepAspectRatio);
        break;
    case Fit::FitOnChessboard:
        shown = own.scaled(size(), Qt::KeepAspectRatio);
        break;
    }
    // In Centre mode a picture larger than the area gives a negative offset, for example (64 −
    // 100) / 2 = −18, so it is cut off evenly on both sides.
    return QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool chessboard = m_fit == Fit::ShrinkOnChessboard || m_fit == Fit::FitOnChessboard;
    if (chessboard) {
        for (int y = 0; y < height(); y += kChessSquare)
            for (int x = 0; x < width(); x += kChessSquare)
                painter.fillRect(x, y, kChessSquare, kChessSquare,
                                 ((x + y) / kChessSquare) % 2 == 0 ? kChessLight : kChessDark);
    }
    if (m_picture.isNull())
        return;
    // Smoothing is used only in the chessboard modes; Stretch and the others keep hard pixel edges
    // when scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, chessboard);
    painter.drawImage(targetRect(), m_shown);
}

void PictureView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace vornik
