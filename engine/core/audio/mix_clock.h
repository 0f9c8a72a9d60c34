#pragma once

#include <cstdint>

namespace vornik::engine {

// Keeps a mixer in step with the clock where no device takes its frames (none there, or it failed):
// the frames given out so far against those the clock says are due, so that sounds still end and
// loops still move on as if heard. The frames a device took count too, so a device lost midway
// leaves the mixer where the clock is.
class MixClock {
public:
    explicit MixClock(int rate) : m_rate(rate) {}
    // The frames still to give out at this reading of the clock, in milliseconds since the output
    // began; none while ahead of it.
    std::int64_t due(std::int64_t elapsedMs) const;
    void gaveOut(std::int64_t frames) { m_given += frames; }

private:
    int m_rate;
    std::int64_t m_given = 0;
};

} // namespace vornik::engine
