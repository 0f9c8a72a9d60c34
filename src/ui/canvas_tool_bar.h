#pragma once

class QToolBar;
class QWidget;

namespace vornik {

class CanvasWidget;

// The bar over the canvas that chooses its tool: "Карандаш" (the default), "Выделение", and the
// drawing tools "Прямоугольник" (R), "Контур" (O) and "Линия" (L).
QToolBar *MakeCanvasToolBar(CanvasWidget *canvas, QWidget *parent);

} // namespace vornik
