#pragma once

#include <QPoint>

namespace vornik {

class TMap_Editor;

// The checks and the launches from a pointed spot in the main window: "Проверить карту" in menu
// "Карта", "Проверить игру" in menu "Игра", Ctrl+F5 (the current map from the grid point under
// the pointer), the check list that launches and exports report to, and the status bar line that
// says what they started or wrote.
void InstallCheckCommands(TMap_Editor &window);

// Starts the current map with the player at the grid point (after the usual save question); what
// "Играть отсюда" and Ctrl+F5 run.
void PlayFromHere(TMap_Editor &window, QPoint gridPoint);

} // namespace vornik
