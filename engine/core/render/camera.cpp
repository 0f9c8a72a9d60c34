/*
 * Builds the view from the player's position and angle, and gives the ray through each pixel
 * column.
 */
#include "engine/core/render/camera.h"

#include "engine/core/world/world.h"

#include <cmath>
#include <numbers>

namespace vornik::engine {

namespace {

// The view is 66 degrees wide.
const double kHalfViewWidth = std::tan(33 * std::numbers::pi / 180);

} // namespace

Point Camera::columnRay(int column) const
{
    // Maps the middle of the column onto -1 at the left edge and +1 at the right. With a width of
    // 96, column 0 gives -0.990 and column 95 gives 0.990.
    const double across = 2.0 * (column + 0.5) / width - 1;
    return ahead + plane * across;
}

Camera CameraOf(const PlayerState &player, int width, int height)
{
    Camera camera;
    camera.position = player.position;
    camera.ahead = Point(std::cos(player.angle), std::sin(player.angle));
    camera.plane = Point(-camera.ahead.y(), camera.ahead.x()) * kHalfViewWidth;
    camera.width = width;
    camera.height = height;
    // Half the frame width in pixels spans kHalfViewWidth units at distance 1.
    camera.focal = width / 2.0 / kHalfViewWidth;
    camera.horizon = height / 2.0;
    return camera;
}

} // namespace vornik::engine
