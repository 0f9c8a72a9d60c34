#pragma once

#include "engine/core/formats/enemy_texture_files.h"

#include <QString>

#include <array>

namespace vornik {

class IniFile;

// The files of one of the enemy's two textures: a still picture kept as PNG, or an animated GIF
// kept as read. The flag in the settings file says which of the two the slot holds.
struct EnemyTextureFiles {
    QString stillFile;
    QString animatedFile;
    QString flagKey;
    int slot = 0;   // its place in EnemyTextureFileSets()
};

inline constexpr int kEnemyTextureCount = formats::kEnemyTextureCount;
// Walking first, then shooting.
const std::array<EnemyTextureFiles, kEnemyTextureCount> &EnemyTextureFileSets();

// A file without the flag is one of the first enemies, whose textures were both GIFs.
bool ReadEnemyTextureIsGif(const IniFile &settings, const EnemyTextureFiles &files);
void WriteEnemyTextureIsGif(const IniFile &settings, const EnemyTextureFiles &files, bool isGif);

} // namespace vornik
