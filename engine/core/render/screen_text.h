#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

namespace vornik::engine {

// The font of text over the game picture: the painter's, bold, of the size.
QFont ScreenFont(const QFont &base, int pixelSize);

// Text over the game picture in its font, with a dark shadow so it reads on any background.
void DrawScreenText(QPainter &painter, QPoint baseline, const QString &text, const QColor &colour, int pixelSize);

} // namespace vornik::engine
