#include "engine/platform/win32/game_clock.h"

#include <windows.h>

namespace vornik::engine::win32 {

namespace {

std::int64_t Now()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

} // namespace

GameClock::GameClock() : m_start(Now())
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    m_perSecond = frequency.QuadPart;
}

std::int64_t GameClock::elapsedMs() const
{
    const std::int64_t ticks = Now() - m_start;
    // Whole seconds first, so that the product does not overflow on a fast counter.
    return ticks / m_perSecond * 1000 + ticks % m_perSecond * 1000 / m_perSecond;
}

} // namespace vornik::engine::win32
