#pragma once

#include <string>
#include <string_view>

// Where the player's settings file keeps its values: the player editor writes them, the game engine
// reads them.
namespace vornik::formats::player_keys {

// Health and armour at the start.
inline constexpr std::string_view kSection = "dan";
inline constexpr std::string_view kHealth = "zdo";
inline constexpr std::string_view kArmour = "bro";

// The nine use flags, under the keys "1" .. "9".
inline constexpr std::string_view kWeaponFlags = "Weapon";
// "Weapon" + N: weapon N's damage, largest number of rounds and pause between shots.
std::string weaponSection(int weapon);
inline constexpr std::string_view kDamage = "Health";
inline constexpr std::string_view kRounds = "Max";
inline constexpr std::string_view kPause = "Timer";

// The colour index of each screen icon's number, "color1" .. "color5": health, ammunition, access,
// crosshair, armour.
inline constexpr std::string_view kColours = "font";
std::string colourKey(int icon);

} // namespace vornik::formats::player_keys
