#pragma once

namespace vornik {

class TMap_Editor;

// How the main window looks at the map: the menu "Вид" with the zoom commands ("Увеличить"
// Ctrl+plus, "Уменьшить" Ctrl+minus, "Масштаб 1:1" Ctrl+0, "По размеру окна"), the grid lines
// ("Сетка", Ctrl+G) and the overview dock "Обзор карты", which the user can hide. The zoom is
// remembered per project: written when the user changes it, taken up when a project opens.
void InstallCanvasView(TMap_Editor &window);

} // namespace vornik
