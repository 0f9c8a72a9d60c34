#pragma once

#include <QSize>
#include <QString>

namespace vornik {

// The canvas size typed as two texts, width first. Each must be an integer as the editor's fields
// take them ("'text' is not a valid integer value" otherwise), and both at least 1: a canvas of no
// size could hold no object. A refused size throws before anything is set.
QSize CanvasSizeOf(const QString &widthText, const QString &heightText);

} // namespace vornik
