/*
 * Finds where the menu buttons stand and loads the pictures of the menu folder: the background,
 * one picture for each button, and the won and lost screens. Each picture goes through
 * LoadPicture, which reports a file it cannot read.
 */
#include "engine/core/assets/menu_pictures.h"

#include "engine/core/assets/texture.h"

#include "engine/core/formats/menu_layout.h"
#include "engine/core/formats/names.h"
#include "engine/core/formats/paths.h"

namespace vornik::engine {

GridPoint MenuButtonPosition(MenuButton button)
{
    // The enum value is passed as the layout's button index, so MenuButton must list the buttons
    // in the layout's order.
    const formats::ScreenPoint corner = formats::MenuButtonCorner(static_cast<int>(button));
    return {corner.x, corner.y};
}

MenuPictures LoadMenuPictures(const std::string &projectFolder, ProblemLog &problems)
{
    using formats::JoinPath;
    namespace names = formats::names;
    const std::string folder = formats::MenuFolderPath(projectFolder);
    const auto &files = names::kMenuPictures;   // the background, then the buttons in order
    MenuPictures pictures;
    pictures.background = LoadPicture(JoinPath(folder, files.at(0)), problems);
    // The name list must hold the background plus kMenuButtonCount button names; at() throws when
    // it is shorter.
    for (int i = 0; i < kMenuButtonCount; ++i)
        pictures.buttons[i] = LoadPicture(JoinPath(folder, files.at(std::size_t(i) + 1)), problems);
    pictures.won = LoadPicture(JoinPath(folder, names::kWinScreen), problems);
    pictures.lost = LoadPicture(JoinPath(folder, names::kLoseScreen), problems);
    return pictures;
}

} // namespace vornik::engine
