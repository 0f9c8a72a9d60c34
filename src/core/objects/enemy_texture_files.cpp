#include "core/objects/enemy_texture_files.h"

#include "core/ini/ini_file.h"
#include "core/objects/kind_settings.h"
#include "core/project/names.h"

namespace vornik {

const std::array<EnemyTextureFiles, kEnemyTextureCount> &EnemyTextureFileSets()
{
    static const std::array<EnemyTextureFiles, kEnemyTextureCount> files = {{
        {names::kEnemyWalkPng, names::kEnemyWalkGif, QStringLiteral("a1")},
        {names::kEnemyShootPng, names::kEnemyShootGif, QStringLiteral("a2")},
    }};
    return files;
}

bool ReadEnemyTextureIsGif(const IniFile &settings, const EnemyTextureFiles &files)
{
    return settings.readInteger(kActionSection, files.flagKey, 1) != 0;
}

void WriteEnemyTextureIsGif(const IniFile &settings, const EnemyTextureFiles &files, bool isGif)
{
    settings.writeInteger(kActionSection, files.flagKey, isGif ? 1 : 0);
}

} // namespace vornik
