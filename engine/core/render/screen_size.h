#pragma once

#include "engine/core/formats/menu_layout.h"

namespace vornik::engine {

// The game draws every frame at the size of the screen the menu editor lays the menu out on; the
// window scales it.
inline constexpr int kScreenWidth = formats::kGameScreenWidth;
inline constexpr int kScreenHeight = formats::kGameScreenHeight;

} // namespace vornik::engine
