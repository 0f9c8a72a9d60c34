#include "engine/core/render/camera.h"

#include "engine/core/world/world.h"

#include <cmath>
#include <numbers>

namespace vornik::engine {

namespace {

// The view is 66 degrees wide.
const double kHalfViewWidth = std::tan(33 * std::numbers::pi / 180);

} // namespace

QPointF Camera::columnRay(int column) const
{
    const double across = 2.0 * (column + 0.5) / width - 1;
    return ahead + plane * across;
}

Camera CameraOf(const PlayerState &player, QSize frame)
{
    Camera camera;
    camera.position = player.position;
    camera.ahead = QPointF(std::cos(player.angle), std::sin(player.angle));
    camera.plane = QPointF(-camera.ahead.y(), camera.ahead.x()) * kHalfViewWidth;
    camera.width = frame.width();
    camera.height = frame.height();
    camera.focal = frame.width() / 2.0 / kHalfViewWidth;
    camera.horizon = frame.height() / 2.0;
    return camera;
}

} // namespace vornik::engine
