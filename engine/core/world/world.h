#pragma once

#include "engine/core/world/block.h"
#include "engine/core/world/block_grid.h"
#include "engine/core/world/chance.h"
#include "engine/core/world/crowd_grid.h"
#include "engine/core/world/geometry.h"
#include "engine/core/world/light_map.h"
#include "engine/core/world/walk_field.h"

#include "engine/core/formats/names.h"

#include <array>
#include <string>
#include <vector>

namespace vornik::engine {

struct ObjectDefinition;
struct PlayerSetup;
class Texture;

// An item on the floor, until the player takes it.
struct Pickup {
    Box area;
    const ObjectDefinition *object = nullptr;
};

struct Enemy {
    Point centre;
    const ObjectDefinition *object = nullptr;
    int health = 0;
    double heading = 0;        // where it looks, as the player's angle: it sees only ahead
    bool alerted = false;      // has seen or heard the player, or was shot, and hunts them
    bool seesPlayer = false;
    Point goal;              // where the player was last seen or heard
    bool walking = false;
    int walkedTicks = 0;       // paces the walking animation
    int reloadTicks = 0;
    int shootingTicks = 0;     // while above 0 the enemy shows its shooting texture
    int painTicks = 0;         // while above 0 it flashes from a hit
    int deadTicks = 0;         // since it died: it falls, and stays as a body
};

// How long a dead enemy takes to fall; it lies as a body this share of its height.
inline constexpr int kFallTicks = 40;
inline constexpr double kBodyHeightShare = 0.25;

// A zone the player walks into to end the map.
struct Zone {
    Box area;
    bool winsGame = false;
};

// An audio or video object: its sound or clip starts when its trigger comes, once a map visit.
struct MediaSpot {
    Box area;
    const ObjectDefinition *object = nullptr;
    bool started = false;
};

// What the player carries from one map to the next.
struct PlayerStock {
    int health = 0;
    int armour = 0;
    std::array<bool, formats::names::kWeaponCount> owned{};
    std::array<int, formats::names::kWeaponCount> rounds{};
    int weapon = 0;            // 1..9; 0 while the player has none

    bool owns(int number) const { return owned.at(number - 1); }
    int &roundsOf(int number) { return rounds.at(number - 1); }
    int roundsOf(int number) const { return rounds.at(number - 1); }
};

struct PlayerState {
    Point position;          // the middle of the player's footprint
    double angle = 0;          // radians; 0 looks along +x, a quarter turn along +y (down the map)
    PlayerStock stock;
    int maxHealth = 0;         // health packs fill up to the health the player started with
    int cardLevel = 0;         // the highest access card taken on this map
    int reloadTicks = 0;
    int firingTicks = 0;       // while above 0 the weapon shows its firing picture
    int hurtTicks = 0;         // while above 0 the damage picture shows
    bool walking = false;      // moved this tick: the walking sound plays
    bool dead = false;
};

// Everything that changes while a map is played. The object definitions, textures and the player's
// setup it points to belong to the level and outlive it.
struct World {
    std::string mapName;
    Box bounds;             // around every object of the map
    std::vector<Block> blocks;
    std::vector<int> doors;    // the indices of the blocks that are doors
    BlockGrid grid;
    std::vector<Pickup> pickups;
    std::vector<Enemy> enemies;
    CrowdGrid crowd;           // where the enemies stood at the start of the tick
    WalkField paths;           // the ways round walls to the player, for enemies that hunt
    Chance chance;             // whether an enemy's shot hits
    std::vector<Zone> zones;
    std::vector<MediaSpot> sounds;
    std::vector<MediaSpot> videos;
    LightMap light;
    const Texture *floor = nullptr;
    const Texture *ceiling = nullptr;
    const PlayerSetup *setup = nullptr;
    PlayerState player;
    int tick = 0;
};

} // namespace vornik::engine
