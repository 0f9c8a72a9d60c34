#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/render/camera.h"

#include <cstddef>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vornik::engine {

struct World;

// The frame's pixels as the passes write them: taken from the picture once per frame, so no pass
// goes through the picture for each pixel.
struct FramePixels {
    explicit FramePixels(pictures::Picture &frame)
        : first(frame.pixels.data()), stride(frame.width), width(frame.width), height(frame.height)
    {
    }

    pictures::Pixel *row(int index) const { return first + index * stride; }

    pictures::Pixel *first;
    std::ptrdiff_t stride;
    int width;
    int height;
};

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

WallColumns DrawWalls(const World &world, const Camera &camera, const FramePixels &frame);
void DrawFloorAndCeiling(const World &world, const Camera &camera, const WallColumns &walls, const FramePixels &frame);
void DrawSprites(const World &world, const Camera &camera, const WallColumns &walls, const FramePixels &frame);

} // namespace vornik::engine
