#pragma once

#include "core/screens/menu_layout.h"

namespace vornik::engine {

// The game draws every frame at the size of the screen the menu editor lays the menu out on; the
// window scales it.
inline constexpr QSize kScreenSize = kGameScreenSize;

} // namespace vornik::engine
