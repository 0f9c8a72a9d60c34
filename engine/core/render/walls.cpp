/*
 * Casts one ray per screen column against the block grid and draws the first wall it hits as a
 * textured vertical strip. The strip is lit by the light map at the hit point and dimmed by fog at
 * that distance. For each column the wall's distance and its clamped first and past-last rows go
 * into WallColumns, which the floor, ceiling and sprite passes read. A column with no hit keeps
 * infinite depth and an empty span at the horizon.
 */
#include "engine/core/assets/object_definition.h"
#include "engine/core/render/shading.h"
#include "engine/core/render/view_parts.h"
#include "engine/core/world/units.h"
#include "engine/core/world/world.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vornik::engine {

namespace {

// Nothing farther than this is drawn; the fog has swallowed it long before.
constexpr double kFarthest = 256 * kGridStep;
// Faces along the y axis are a little darker, so corners show.
constexpr int kSideShade = 205;

int firstRow(double top, const FramePixels &frame)
{
    return ScreenLine(top, 0, frame.height);
}

int lastRow(double top, double height, const FramePixels &frame)
{
    return ScreenLine(top + height, 0, frame.height);
}

void drawColumn(const Texture &texture, int column, double top, double height, int textureColumn,
                const TexelShade &shade, const FramePixels &frame)
{
    const int first = firstRow(top, frame);
    const int last = lastRow(top, height, frame);
    // The texture's height is spread over the wall's on-screen height, whether or not the wall is
    // clipped: a 64-texel texture on a 128-pixel wall gives 0.5 texel per row.
    const double texelsPerRow = texture.height() / height;
    pictures::Pixel *pixel = frame.row(first) + column;
    for (int row = first; row < last; ++row, pixel += frame.stride) {
        // Sampled at the pixel's middle: at the horizon a pixel's top edge falls exactly between
        // two texel rows, and rounding would pick either one column by column.
        const int textureRow = std::clamp(int((row + 0.5 - top) * texelsPerRow), 0, texture.height() - 1);
        *pixel = shade(texture.texel(textureColumn, textureRow));
    }
}

} // namespace

WallColumns DrawWalls(const World &world, const Camera &camera, const FramePixels &frame)
{
    WallColumns walls;
    // These defaults stand for columns where the ray hits nothing. Infinite depth lets every
    // sprite draw there, and top equal to bottom leaves no wall rows.
    walls.depth.assign(camera.width, std::numeric_limits<double>::infinity());
    walls.top.assign(camera.width, int(camera.horizon));
    walls.bottom.assign(camera.width, int(camera.horizon));
    const bool blinking = BlinkingLightsOn(world);
    for (int column = 0; column < camera.width; ++column) {
        const Point ray = camera.columnRay(column);
        const RayHit hit = world.grid.cast(world.blocks, camera.position, ray, kFarthest);
        if (!hit.hit)
            continue;
        // The distance is kept above zero so the focal / distance projections below stay finite.
        const double distance = std::max(hit.distance, 1e-3);
        const Texture &texture = world.blocks[hit.block].object->texture;
        const double height = kWallHeight * camera.focal / distance;
        // The wall's top edge stands kWallHeight - kEyeHeight above the eye, projected down to the
        // screen at this distance.
        const double top = camera.horizon - (kWallHeight - kEyeHeight) * camera.focal / distance;
        // The fractional part of along / kWallHeight, so the texture repeats every kWallHeight
        // along a face: along = 1.25 * kWallHeight gives 0.25.
        const double across = hit.along / kWallHeight - std::floor(hit.along / kWallHeight);
        const int textureColumn = std::min(texture.width() - 1, int(across * texture.width()));
        Shade shade = ShadeAt(world.light.at(camera.position + ray * distance, blinking), distance);
        if (hit.verticalFace)
            shade = {shade.red * kSideShade >> 8, shade.green * kSideShade >> 8, shade.blue * kSideShade >> 8};
        drawColumn(texture, column, top, height, textureColumn, TexelShade(shade), frame);
        walls.depth[column] = distance;
        // The same rounding helpers as drawColumn are used, so the recorded span is exactly the
        // rows drawn.
        walls.top[column] = firstRow(top, frame);
        walls.bottom[column] = lastRow(top, height, frame);
    }
    return walls;
}

} // namespace vornik::engine
