#pragma once

class QToolBar;
class QWidget;

namespace vornik {

class CanvasWidget;

// The bar over the canvas that chooses its tool: "Карандаш" (the default) or "Выделение".
QToolBar *MakeCanvasToolBar(CanvasWidget *canvas, QWidget *parent);

} // namespace vornik
