/*
 * Frames owed equal elapsed milliseconds times the rate over 1000, less those given: 44100 at 500
 * ms with 20000 given gives 2050.
 */
#include "engine/core/audio/mix_clock.h"

#include <algorithm>

namespace vornik::engine {

std::int64_t MixClock::due(std::int64_t elapsedMs) const
{
    return std::max<std::int64_t>(elapsedMs * m_rate / 1000 - m_given, 0);
}

} // namespace vornik::engine
