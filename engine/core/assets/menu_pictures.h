#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/world/geometry.h"

#include <QString>

#include <array>

namespace vornik::engine {

class ProblemLog;

// The menu's buttons, top to bottom.
enum class MenuButton { Continue, NewGame, Save, Load, Exit };
inline constexpr int kMenuButtonCount = 5;

// Where the menu editor lays a button's top-left corner on the screen.
GridPoint MenuButtonPosition(MenuButton button);

// The pictures of "Ресурсы\Меню": the menu and the end screens. A picture that cannot be read is
// reported and stays null; the screens then draw a stand-in.
struct MenuPictures {
    pictures::Picture background;
    std::array<pictures::Picture, kMenuButtonCount> buttons;
    pictures::Picture won;
    pictures::Picture lost;
};

MenuPictures LoadMenuPictures(const QString &projectFolder, ProblemLog &problems);

} // namespace vornik::engine
