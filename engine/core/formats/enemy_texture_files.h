#pragma once

#include <array>
#include <string_view>

namespace vornik::formats {

class IniFile;

// The files of one of the enemy's two textures: a still picture kept as PNG, or an animated GIF
// kept as read. The flag in the settings file says which of the two the slot holds.
struct EnemyTextureFiles {
    std::string_view stillFile;
    std::string_view animatedFile;
    std::string_view flagKey;
};

inline constexpr int kEnemyTextureCount = 2;
// Walking first, then shooting.
const std::array<EnemyTextureFiles, kEnemyTextureCount> &EnemyTextureFileSets();

// A file without the flag is one of the first enemies, whose textures were both GIFs.
bool ReadEnemyTextureIsGif(const IniFile &settings, const EnemyTextureFiles &files);
void WriteEnemyTextureIsGif(const IniFile &settings, const EnemyTextureFiles &files, bool isGif);

} // namespace vornik::formats
