#pragma once

#include "engine/core/world/world.h"

#include <optional>
#include <string>

namespace vornik::engine {

// A saved game: the map being played and what the player carried when it began. Loading starts
// that map afresh with that stock.
struct SavedGame {
    std::string map;
    PlayerStock stock;
};

// "Сохранение.ini" in the project folder. A write the system refuses throws.
void WriteSavedGame(const std::string &projectFolder, const SavedGame &game);
// Nothing when no game was saved.
std::optional<SavedGame> ReadSavedGame(const std::string &projectFolder);

// Whether a stock read from a file anyone can edit is one the game could have saved: the player
// alive, no armour or rounds below zero, and the weapon in use one that is carried (or none).
bool IsPlayableStock(const PlayerStock &stock);

} // namespace vornik::engine
