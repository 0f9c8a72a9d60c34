/*
 * Forms the per-kind and per-weapon file names by joining fixed words with the kind word or the
 * numbers.
 */
#include "engine/core/formats/names.h"

namespace vornik::formats::names {

std::string iconTemplate(std::string_view kind)
{
    return std::string(kind) + ".bmp";
}

std::string maskTemplate(std::string_view kind)
{
    return "Маска_" + std::string(kind) + ".bmp";
}

std::string settingsTemplate(std::string_view kind)
{
    return "Настройка_" + std::string(kind) + ".ini";
}

std::string weaponPicture(int weapon, int picture)
{
    // weaponPicture(3, 2) gives "Оружие_3_2.png", with the numbers written in decimal.
    return "Оружие_" + std::to_string(weapon) + '_' + std::to_string(picture) + ".png";
}

std::string weaponSound(int weapon)
{
    return "Оружие" + std::to_string(weapon);
}

} // namespace vornik::formats::names
