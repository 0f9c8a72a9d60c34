#pragma once

#include "engine/render/camera.h"

#include <QImage>

#include <vector>

namespace vornik::engine {

struct World;

// What the walls left for the later passes, per column.
struct WallColumns {
    std::vector<double> depth;   // distance of the wall seen there; infinite where none
    std::vector<int> top;        // the first row of the wall; the ceiling ends above it
    std::vector<int> bottom;     // the first row below the wall
};

// Whether the blinking lamps are lit in this tick.
bool BlinkingLightsOn(const World &world);

WallColumns DrawWalls(const World &world, const Camera &camera, QImage &frame);
void DrawFloorAndCeiling(const World &world, const Camera &camera, const WallColumns &walls, QImage &frame);
void DrawSprites(const World &world, const Camera &camera, const WallColumns &walls, QImage &frame);

} // namespace vornik::engine
