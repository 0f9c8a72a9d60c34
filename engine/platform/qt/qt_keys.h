#pragma once

#include "engine/core/session/key_state.h"

namespace vornik::engine {

// The game's key for a key code of the toolkit. The letters of the Russian layout that lie where
// W, A, S, D and E are count as those.
Key GameKeyOf(int qtKey);

} // namespace vornik::engine
