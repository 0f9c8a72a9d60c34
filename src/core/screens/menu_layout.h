#pragma once

#include "engine/core/formats/menu_layout.h"

#include <QPoint>
#include <QSize>

// The game's menu layout as the editor's points and sizes.
namespace vornik {

// The game's screen, which the menu fills.
inline constexpr QSize kGameScreenSize(formats::kGameScreenWidth, formats::kGameScreenHeight);

// The top-left corner of the menu's button at the index, from "Продолжить" at the top (0).
constexpr QPoint MenuButtonCorner(int index)
{
    const formats::ScreenPoint corner = formats::MenuButtonCorner(index);
    return QPoint(corner.x, corner.y);
}

} // namespace vornik
