#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

class QPainter;

namespace vornik::engine {

// Text over the game picture: bold, with a dark shadow so it reads on any background.
void DrawScreenText(QPainter &painter, QPoint baseline, const QString &text, const QColor &colour, int pixelSize);

} // namespace vornik::engine
