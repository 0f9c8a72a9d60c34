#pragma once

#include "engine/core/session/key_state.h"

namespace vornik::engine::win32 {

// The game's key for a Windows virtual-key code. The codes name the keys where they lie, so the
// Russian layout's Ц, Ф, Ы, В and У come as W, A, S, D and E already; both Enter keys come as one.
Key GameKeyOfVirtualKey(unsigned virtualKey);

} // namespace vornik::engine::win32
