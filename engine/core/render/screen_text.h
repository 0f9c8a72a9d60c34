#pragma once

#include "engine/core/pictures/picture.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

namespace vornik::engine {

// Where the screens draw: the frame's pixels, and the painter that writes the text on them.
struct Canvas {
    pictures::Picture &frame;
    QPainter &painter;
};

// The whole frame, as the screens lay themselves out on it.
pictures::Rect ScreenArea(const pictures::Picture &frame);

// The font of text over the game picture: the painter's, bold, of the size.
QFont ScreenFont(const QFont &base, int pixelSize);

// Text over the game picture in its font, with a dark shadow so it reads on any background.
void DrawScreenText(QPainter &painter, QPoint baseline, const QString &text, const QColor &colour, int pixelSize);

} // namespace vornik::engine
