#pragma once

#include <QPoint>
#include <QSize>

// Where the game's menu lies: the menu editor lays the buttons out there, and the game draws and
// clicks them there.
namespace vornik {

// The game's screen, which the menu fills.
inline constexpr QSize kGameScreenSize(640, 480);

// The top-left corner of the menu's button at the index, from "Продолжить" at the top (0).
constexpr QPoint MenuButtonCorner(int index)
{
    constexpr int left = 200;
    constexpr int firstTop = 176;
    constexpr int step = 56;
    return QPoint(left, firstTop + step * index);
}

} // namespace vornik
