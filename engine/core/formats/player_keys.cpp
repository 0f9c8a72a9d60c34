/*
 * Builds the per-weapon section name and the per-icon colour key by appending the decimal number.
 */
#include "engine/core/formats/player_keys.h"

namespace vornik::formats::player_keys {

std::string weaponSection(int weapon)
{
    return std::string(kWeaponFlags) + std::to_string(weapon);
}

std::string colourKey(int icon)
{
    return "color" + std::to_string(icon);
}

} // namespace vornik::formats::player_keys
