#pragma once

#include "engine/core/assets/menu_pictures.h"
#include "engine/core/pictures/picture.h"
#include "engine/core/world/geometry.h"

#include <QString>

#include <optional>

namespace vornik::engine {

struct Canvas;

// The menu: its background with the five buttons where the menu editor lays them, a frame around
// the chosen one, and the game's keys along the bottom. A picture that could not be read is drawn
// as a plain panel with its name.
void DrawMenu(Canvas &canvas, const MenuPictures &pictures, int selected);
// The button a point of the screen falls on.
std::optional<MenuButton> MenuButtonAt(const MenuPictures &pictures, GridPoint at);

// A win or lose picture over the whole screen; its title on a dark screen when it is missing.
void DrawEndScreen(Canvas &canvas, const pictures::Picture &picture, const QString &title);

// A video clip's picture as large as the screen allows, keeping its shape, on black.
void DrawVideoPicture(pictures::Picture &frame, const pictures::Picture &picture);

} // namespace vornik::engine
