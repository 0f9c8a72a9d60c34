#include "engine/core/render/automap.h"

#include "engine/core/render/camera.h"
#include "engine/core/world/world.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vornik::engine {

namespace {

// Rays across the view that look for walls to note; a wall narrower than their spacing is noted
// as the player comes nearer.
constexpr int kSightRays = 96;
constexpr double kSightReach = 64 * kGridStep;
constexpr int kMargin = 16;
constexpr double kPlayerRadius = 4;
constexpr double kHeadingLength = 14;
const QColor kShade(0, 0, 0, 170);
const QColor kWallColour(200, 200, 200);
const QColor kDoorColour(230, 150, 40);
const QColor kPlayerColour(80, 255, 80);

} // namespace

void NoteSeenBlocks(World &world)
{
    const Camera camera = CameraOf(world.player, kSightRays, 1);
    for (int ray = 0; ray < kSightRays; ++ray) {
        const RayHit hit = world.grid.cast(world.blocks, camera.position, camera.columnRay(ray), kSightReach);
        if (hit.hit)
            world.blocks[hit.block].seen = true;
    }
}

MapPlacement AutomapPlacement(const World &world, const Box &screen)
{
    const Box level = world.bounds;
    if (level.isEmpty())
        return {};
    const Box room = screen.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const double scale = std::min(room.width() / level.width(), room.height() / level.height());
    return {scale, room.center() - level.center() * scale};
}

void DrawAutomap(const World &world, QPainter &painter, const QRect &screen)
{
    painter.fillRect(screen, kShade);
    const MapPlacement placement = AutomapPlacement(world, Box(screen.x(), screen.y(), screen.width(), screen.height()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Block &block : world.blocks) {
        if (!block.seen)
            continue;
        const Box placed = placement.mapRect(block.area);
        const QRectF shown(placed.x(), placed.y(), placed.width(), placed.height());
        if (block.isDoor && !block.isSolid()) {
            // An open door: its outline only.
            painter.setPen(QPen(kDoorColour, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(shown);
            painter.setPen(Qt::NoPen);
        } else {
            painter.setBrush(block.isDoor ? kDoorColour : kWallColour);
            painter.drawRect(shown);
        }
    }
    const PlayerState &player = world.player;
    const Point placed = placement.map(player.position);
    const QPointF at(placed.x(), placed.y());
    const QPointF heading(std::cos(player.angle), std::sin(player.angle));
    painter.setPen(QPen(kPlayerColour, 2));
    painter.drawLine(at, at + heading * kHeadingLength);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlayerColour);
    painter.drawEllipse(at, kPlayerRadius, kPlayerRadius);
    painter.restore();
}

} // namespace vornik::engine
