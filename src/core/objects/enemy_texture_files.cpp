#include "core/objects/enemy_texture_files.h"

#include "core/ini/ini_file.h"
#include "core/project/names.h"

namespace vornik {

namespace {

const QString kFlagSection = QStringLiteral("param");

} // namespace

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
    return settings.readInteger(kFlagSection, files.flagKey, 1) != 0;
}

void WriteEnemyTextureIsGif(const IniFile &settings, const EnemyTextureFiles &files, bool isGif)
{
    settings.writeInteger(kFlagSection, files.flagKey, isGif ? 1 : 0);
}

} // namespace vornik
