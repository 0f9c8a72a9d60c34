#pragma once

#include "engine/core/assets/object_definition.h"
#include "engine/core/assets/player_setup.h"
#include "engine/core/assets/texture.h"
#include "engine/core/world/world.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vornik::engine {

class ProblemLog;

// One map ready to play: what was read for it, and the world that plays on it.
struct Level {
    std::vector<std::unique_ptr<ObjectDefinition>> objects;
    PlayerSetup player;
    Texture floor;
    Texture ceiling;
    std::string track;            // the map's background track; empty when it has none
    World world;
};

// Reads the map and every object placed on it. What is missing or broken is reported, and the
// level is made of what could be read. The player starts with the stock carried from the map
// before, or, on the first map, with what the player's settings give. A start point (the editor's
// test from a pointed spot) puts the player there instead, as a player copy placed at that grid
// point would stand, looking east.
std::unique_ptr<Level> LoadLevel(const std::string &projectFolder, const std::string &mapName,
                                 const std::optional<PlayerStock> &carried, ProblemLog &problems,
                                 const std::optional<GridPoint> &startPoint = std::nullopt);

// What a player starts the game with: the health and armour of the settings, and the first weapon
// in use with as many rounds as it holds.
PlayerStock FirstStock(const PlayerSetup &setup);

} // namespace vornik::engine
