/*
 * Lists the enemy's two texture slots, and reads or writes each slot's flag in the settings file's
 * action section. The flag says whether the slot holds its animated GIF or its still PNG.
 */
#include "engine/core/formats/enemy_texture_files.h"

#include "engine/core/formats/ini_file.h"
#include "engine/core/formats/kind_settings.h"
#include "engine/core/formats/names.h"

namespace vornik::formats {

const std::array<EnemyTextureFiles, kEnemyTextureCount> &EnemyTextureFileSets()
{
    static constexpr std::array<EnemyTextureFiles, kEnemyTextureCount> files = {{
        {names::kEnemyWalkPng, names::kEnemyWalkGif, "a1"},
        {names::kEnemyShootPng, names::kEnemyShootGif, "a2"},
    }};
    return files;
}

bool ReadEnemyTextureIsGif(const IniFile &settings, const EnemyTextureFiles &files)
{
    // A missing key gives 1, so an old file counts as GIF, and so does any other nonzero value.
    return settings.readInteger(kActionSection, files.flagKey, 1) != 0;
}

void WriteEnemyTextureIsGif(const IniFile &settings, const EnemyTextureFiles &files, bool isGif)
{
    settings.writeInteger(kActionSection, files.flagKey, isGif ? 1 : 0);
}

} // namespace vornik::formats
