#include "engine/core/assets/menu_pictures.h"

#include "engine/core/assets/texture.h"

#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/screens/menu_layout.h"

namespace vornik::engine {

GridPoint MenuButtonPosition(MenuButton button)
{
    const QPoint corner = MenuButtonCorner(static_cast<int>(button));
    return {corner.x(), corner.y()};
}

MenuPictures LoadMenuPictures(const QString &projectFolder, ProblemLog &problems)
{
    const QString folder = MenuFolderPath(projectFolder);
    const QStringList files = names::menuPictures();   // the background, then the buttons in order
    MenuPictures pictures;
    pictures.background = LoadPicture(JoinPath(folder, files.at(0)), problems);
    for (int i = 0; i < kMenuButtonCount; ++i)
        pictures.buttons[i] = LoadPicture(JoinPath(folder, files.at(i + 1)), problems);
    pictures.won = LoadPicture(JoinPath(folder, names::kWinScreen), problems);
    pictures.lost = LoadPicture(JoinPath(folder, names::kLoseScreen), problems);
    return pictures;
}

} // namespace vornik::engine
