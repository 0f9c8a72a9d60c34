#pragma once

#include "engine/core/pictures/font.h"

namespace vornik::test {

// The game's font as the build puts it in the template folder, read once for the whole test
// program, as the engine reads it beside itself; the engine's tests hand it to their sessions.
// Nothing when the built font cannot be read (the sessions then draw no text).
const pictures::Font *GameFont();

} // namespace vornik::test
