#pragma once

#include <QSize>

namespace vornik::engine {

// The game draws every frame at this size; the window scales it. The menu editor lays the menu
// out on a screen of this size too.
inline constexpr QSize kScreenSize(640, 480);

} // namespace vornik::engine
