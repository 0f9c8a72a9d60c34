#pragma once

#include <cstdint>

namespace vornik::engine::win32 {

// Milliseconds since the clock was made, from the performance counter: the game's fixed tick is
// counted against it, so a late frame catches up rather than slowing the game down.
class GameClock {
public:
    GameClock();
    std::int64_t elapsedMs() const;

private:
    std::int64_t m_start = 0;
    std::int64_t m_perSecond = 1;
};

} // namespace vornik::engine::win32
