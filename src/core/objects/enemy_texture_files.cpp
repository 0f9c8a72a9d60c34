/*
 * Gives the editor QString copies of the formats layer's enemy texture file sets, and reads or
 * writes, through the settings file's rules, the flag that tells whether a slot holds a GIF.
 */
#include "core/objects/enemy_texture_files.h"

#include "core/ini/ini_file.h"
#include "core/text/formats_bridge.h"

namespace vornik {

const std::array<EnemyTextureFiles, kEnemyTextureCount> &EnemyTextureFileSets()
{
    static const std::array<EnemyTextureFiles, kEnemyTextureCount> files = [] {
        std::array<EnemyTextureFiles, kEnemyTextureCount> converted;
        for (int slot = 0; slot < kEnemyTextureCount; ++slot) {
            const formats::EnemyTextureFiles &rules = formats::EnemyTextureFileSets()[slot];
            // Each entry records its slot index, so the read and write below go back to the
            // formats layer's own entry instead of converting the texts back to UTF-8.
            converted[slot] = {TextOfUtf8(rules.stillFile), TextOfUtf8(rules.animatedFile), TextOfUtf8(rules.flagKey), slot};
        }
        return converted;
    }();
    return files;
}

bool ReadEnemyTextureIsGif(const IniFile &settings, const EnemyTextureFiles &files)
{
    // The slot must be a valid index of the formats table, as it is for entries taken from
    // EnemyTextureFileSets().
    return formats::ReadEnemyTextureIsGif(settings.rules(), formats::EnemyTextureFileSets()[files.slot]);
}

void WriteEnemyTextureIsGif(const IniFile &settings, const EnemyTextureFiles &files, bool isGif)
{
    CallFormats([&] { formats::WriteEnemyTextureIsGif(settings.rules(), formats::EnemyTextureFileSets()[files.slot], isGif); });
}

} // namespace vornik
