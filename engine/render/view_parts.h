#pragma once

#include "engine/render/camera.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vornik::engine {

struct World;

// What the walls left for the later passes, per column.
struct WallColumns {
    std::vector<double> depth;   // distance of the wall seen there; infinite where none
    std::vector<int> top;        // the first row of the wall; the ceiling ends above it
    std::vector<int> bottom;     // the first row below the wall
};

// The screen row or column at or after the coordinate, kept within first .. last: what stands on
// the camera's plane, or far out on a crafted map, lies at coordinates no int holds.
inline int ScreenLine(double coordinate, int first, int last)
{
    return int(std::clamp(std::ceil(coordinate), double(first), double(last)));
}

// Whether the blinking lamps are lit in this tick.
bool BlinkingLightsOn(const World &world);

WallColumns DrawWalls(const World &world, const Camera &camera, QImage &frame);
void DrawFloorAndCeiling(const World &world, const Camera &camera, const WallColumns &walls, QImage &frame);
void DrawSprites(const World &world, const Camera &camera, const WallColumns &walls, QImage &frame);

} // namespace vornik::engine
