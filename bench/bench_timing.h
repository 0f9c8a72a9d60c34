#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <utility>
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

// The value the share of the values is at or below (0.5 the median, 0.99 the 99th percentile).
inline double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

inline double Median(std::vector<double> values)
{
    return Percentile(std::move(values), 0.5);
}

} // namespace vornik::bench
