/*
 * Loads the game's font from the built system folder once, at the first call, and hands out a
 * pointer to that single copy, or nullptr when loading failed.
 */
#include "support/game_font.h"

#include "engine/core/formats/path_text.h"

#include <optional>

namespace vornik::test {

const pictures::Font *GameFont()
{
    static const std::optional<pictures::Font> font = pictures::Font::Load(
        formats::PathFromUtf8(VORNIK_BUILT_SYSTEM_DIR) / formats::PathFromUtf8(pictures::kGameFontFile));
    return font ? &*font : nullptr;
}

} // namespace vornik::test
