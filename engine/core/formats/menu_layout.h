#pragma once

// Where the game's menu lies: the menu editor lays the buttons out there, and the game draws and
// clicks them there.
namespace vornik::formats {

// The game's screen, which the menu fills.
inline constexpr int kGameScreenWidth = 640;
inline constexpr int kGameScreenHeight = 480;

struct ScreenPoint {
    int x = 0;
    int y = 0;

    bool operator==(const ScreenPoint &) const = default;
};

// The top-left corner of the menu's button at the index, from "Продолжить" at the top (0).
constexpr ScreenPoint MenuButtonCorner(int index)
{
    constexpr int left = 200;
    constexpr int firstTop = 176;
    constexpr int step = 56;
    return {left, firstTop + step * index};
}

} // namespace vornik::formats
