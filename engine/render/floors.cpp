#include "engine/assets/texture.h"
#include "engine/render/shading.h"
#include "engine/render/view_parts.h"
#include "engine/world/units.h"
#include "engine/world/world.h"

#include <algorithm>
#include <cmath>

namespace vornik::engine {

namespace {

// One floor or ceiling picture covers two grid steps each way.
constexpr double kTileSize = 2 * kGridStep;

// The texel of the spot within its tile, worked out from the spot's place in the tile: a spot far
// out on a crafted map, counted in texels, would not fit an int.
int wrapped(double position, int size)
{
    const double tiles = position / kTileSize;
    return std::min(size - 1, int((tiles - std::floor(tiles)) * size));
}

} // namespace

void DrawFloorAndCeiling(const World &world, const Camera &camera, const WallColumns &walls, QImage &frame)
{
    // The eye is halfway up the walls, so the ceiling row as far above the horizon as a floor row
    // lies below it shows the same spot of the map.
    const Texture &floor = *world.floor;
    const Texture &ceiling = *world.ceiling;
    const bool blinking = BlinkingLightsOn(world);
    const QPointF leftRay = camera.columnRay(0);
    const QPointF rightRay = camera.columnRay(camera.width - 1);
    for (int row = int(camera.horizon); row < camera.height; ++row) {
        const double below = row - camera.horizon + 0.5;
        const double distance = kEyeHeight * camera.focal / below;
        const QPointF step = (rightRay - leftRay) * (distance / std::max(1, camera.width - 1));
        QPointF spot = camera.position + leftRay * distance;
        QRgb *floorRow = reinterpret_cast<QRgb *>(frame.scanLine(row));
        // The wall's edges round apart, so the ceiling may need one row more than its mirrored floor
        // row: each is tested against its own edge, and every row of the view gets painted.
        const int ceilingRowIndex = camera.height - 1 - row;
        QRgb *ceilingRow = reinterpret_cast<QRgb *>(frame.scanLine(ceilingRowIndex));
        for (int column = 0; column < camera.width; ++column, spot += step) {
            const bool floorShows = row >= walls.bottom[column];
            const bool ceilingShows = ceilingRowIndex < walls.top[column];
            if (!floorShows && !ceilingShows)
                continue;
            const Shade shade = ShadeAt(world.light.at(spot, blinking), distance);
            if (floorShows)
                floorRow[column] =
                    Shaded(floor.texel(wrapped(spot.x(), floor.width()), wrapped(spot.y(), floor.height())), shade);
            if (ceilingShows)
                ceilingRow[column] =
                    Shaded(ceiling.texel(wrapped(spot.x(), ceiling.width()), wrapped(spot.y(), ceiling.height())), shade);
        }
    }
}

} // namespace vornik::engine
