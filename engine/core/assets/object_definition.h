#pragma once

#include "engine/core/assets/object_kind.h"
#include "engine/core/assets/texture.h"
#include "engine/core/world/geometry.h"
#include "engine/core/world/light_map.h"

#include <string>

#include <array>
#include <memory>
#include <vector>

namespace vornik::engine {

class ProblemLog;

struct EnemyStats {
    int health = 0;
    int shotPauseTicks = 0;   // 0: the enemy never shoots
    int damage = 0;
};

struct LampSetup {
    LampColour colour;
    double reach = 0;         // how far the light spreads, in world units
    double strength = 0;      // 1 adds the whole colour where the lamp stands
    bool blinks = false;
};

// When an audio object plays its sound, or a video object its clip.
enum class MediaTrigger { EnemyTouch, PlayerTouch, AtOnce };

// One catalogue object as the game uses it, read once from its object folder and shared by all
// of its copies on the map.
struct ObjectDefinition {
    std::string name;
    ObjectKind kind = ObjectKind::Wall;
    Size footprint;                                // its mask size on the map
    Texture texture;                                 // walls, doors and pickups
    std::array<std::vector<Texture>, 2> enemyFrames; // walking, shooting
    std::string sound;                                  // its "Звук.*"; empty when it has none
    int amount = 0;   // health and armour: points added; ammunition: rounds added
    int number = 0;   // weapon pickup and ammunition: weapon 1..9; card: level 1..9; door: level needed, 0 none
    EnemyStats enemy;
    LampSetup light;
    bool winsGame = false;                           // zone: the game is won, not only the map
    MediaTrigger trigger = MediaTrigger::EnemyTouch; // audio and video
    bool repeats = false;                            // audio: the sound plays over and over
    std::string video;                                  // its "Видео.avi"; empty when it has none
};

// Reads the object's folder; what is missing is reported and replaced by a default.
std::unique_ptr<ObjectDefinition> LoadObjectDefinition(const std::string &projectFolder, ObjectKind kind,
                                                       const std::string &name, ProblemLog &problems);

} // namespace vornik::engine
