#pragma once

#include "engine/core/formats/setting_field.h"

#include <span>
#include <string_view>

namespace vornik::formats {

// The section of the settings file that holds what a kind does in the game: the zone's action,
// when a video or audio object plays, and which of the enemy's texture files each slot uses.
inline constexpr std::string_view kActionSection = "param";

// The settings block of a kind's editor, in the order the keys are written after section "mas".
// Empty for a kind without settings (the wall), and for the kinds whose editors keep their own.
std::span<const SettingField> KindSettings(std::string_view kind);

// The place of each value in its kind's block, for the game engine, which reads them one by one.
namespace setting_index {
inline constexpr int kHealthAdded = 0;      // health pack
inline constexpr int kCardLevel = 0;        // access card: 0 is "Уровень 1"
inline constexpr int kWeaponNumber = 0;     // weapon pickup: 0 is "Оружие 1"
inline constexpr int kAmmoWeapon = 0;       // ammunition: 0 is "Оружие 1"
inline constexpr int kAmmoRounds = 1;
inline constexpr int kArmourAdded = 0;
inline constexpr int kEnemyHealth = 0;
inline constexpr int kEnemyFireRate = 1;
inline constexpr int kEnemyDamage = 2;
inline constexpr int kDoorLevel = 0;        // 0 needs no card
inline constexpr int kLightHeight = 0;
inline constexpr int kLightBrightness = 1;
inline constexpr int kLightBlinks = 2;
inline constexpr int kLightColour = 3;
inline constexpr int kZoneAction = 0;       // 0 next map, 1 game won
inline constexpr int kMediaTrigger = 0;     // 0 an enemy touches it, 1 the player does, 2 at once
inline constexpr int kAudioRepeat = 1;      // 0 once, 1 over and over
} // namespace setting_index

} // namespace vornik::formats
