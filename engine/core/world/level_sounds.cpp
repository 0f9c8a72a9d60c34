/*
 * Lists the sound files a level can play: each object's sound, the sound of each weapon in use,
 * then the player's hurt sound, in that order.
 */
#include "engine/core/world/level_sounds.h"

namespace vornik::engine {

std::vector<std::string> SoundsOf(const Level &level)
{
    std::vector<std::string> sounds;
    // Empty names mean no sound and are skipped. Nothing is merged, so a file named twice is
    // listed twice.
    const auto add = [&](const std::string &file) {
        if (!file.empty())
            sounds.push_back(file);
    };
    for (const auto &object : level.objects)
        add(object->sound);
    for (const WeaponSetup &weapon : level.player.weapons)
        if (weapon.used)
            add(weapon.sound);
    add(level.player.damageSound);
    return sounds;
}

} // namespace vornik::engine
