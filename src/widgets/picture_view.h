#pragma once

#include <QImage>
#include <QWidget>

namespace vornik {

// A picture control of the editors: it holds one picture (possibly none) and shows it in its
// area. The icon and mask editors take such a control as the picture they edit and hand back.
class PictureView : public QWidget {
    Q_OBJECT

public:
    enum class Fit {
        Stretch,            // the picture is stretched to the area (icons)
        Centre,             // shown at its own size in the middle, cut off at the edges (masks)
        ShrinkOnChessboard, // a larger picture is shrunk to fit, keeping its proportions, over a
                            // chessboard that shows transparency (textures)
        FitOnChessboard,    // shrunk or enlarged to fit, keeping its proportions, over the
                            // chessboard (full-screen pictures)
        OwnSize,            // the control takes the picture's size; the area holds until the first
                            // picture (menu buttons)
    };

    // A control of a fixed area.
    PictureView(Fit fit, QSize area, QWidget *parent = nullptr);
    // A control that its layout or window sizes.
    explicit PictureView(Fit fit, QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    bool isEmpty() const { return m_picture.isNull(); }
    void setPicture(const QImage &picture);
    void clear();
    // Shows the colour of the picture's bottom-left pixel as transparent, as the game draws its
    // screen icons; the picture itself keeps that colour.
    void setKeyColourTransparent(bool transparent);

signals:
    void pictureChanged();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QRect targetRect() const;
    void showPicture();

    Fit m_fit;
    QImage m_picture;
    bool m_keyColourTransparent = false;
    QImage m_shown;   // the picture as painted
};

} // namespace vornik
