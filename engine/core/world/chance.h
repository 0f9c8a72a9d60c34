#pragma once

#include <cstdint>

namespace vornik::engine {

// The game's dice: a small generator of its own, so that a level played the same way turns out
// the same (and a test can count on what it rolls).
class Chance {
public:
    explicit Chance(std::uint64_t seed = 15) : m_state(seed) {}

    // Evenly between 0 and 1, 1 left out.
    double roll()
    {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t mixed = m_state;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
        mixed ^= mixed >> 31;
        return double(mixed >> 11) * (1.0 / double(1ULL << 53));
    }

private:
    std::uint64_t m_state;
};

} // namespace vornik::engine
