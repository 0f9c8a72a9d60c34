#pragma once

// The game's measures. A world unit is one pixel of the map canvas; time goes in ticks.
namespace vornik::engine {

// The editor's grid step: the usual size of an object on the map.
inline constexpr double kGridStep = 32;
// Walls are as high as a grid step, so a corridor one step wide is as wide as it is high.
inline constexpr double kWallHeight = kGridStep;
inline constexpr double kEyeHeight = kWallHeight / 2;

// One simulation step; the settings that count time count these.
inline constexpr int kTickMs = 10;
inline constexpr int kTicksPerSecond = 1000 / kTickMs;

} // namespace vornik::engine
