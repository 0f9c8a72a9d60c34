#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// The clock and the figures every timing program reports in.
namespace vornik::bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double Milliseconds(const std::function<void()> &work)
{
    const auto start = Clock::now();
    work();
    return MillisecondsSince(start);
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace vornik::bench
