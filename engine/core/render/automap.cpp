#include "engine/core/render/automap.h"

#include "engine/core/pictures/draw.h"
#include "engine/core/render/camera.h"
#include "engine/core/world/world.h"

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
constexpr double kHeadingWidth = 2;
// The view shows faintly through the map, dark enough that the marks read over any floor: each
// stands out from it by its brightness and from the others by its hue.
constexpr pictures::Pixel kShade = pictures::Rgb(0, 0, 0, 200);
constexpr pictures::Pixel kWallColour = pictures::Rgb(110, 160, 230);
constexpr pictures::Pixel kDoorColour = pictures::Rgb(255, 150, 0);
constexpr pictures::Pixel kPlayerColour = pictures::Rgb(60, 255, 60);
constexpr pictures::Pixel kHeadingColour = pictures::Rgb(255, 240, 60);
// The player and the way they look are ringed with this, so they read over the walls too.
constexpr pictures::Pixel kRingColour = pictures::Rgb(0, 0, 0);
constexpr double kRingWidth = 1;

int pixelOf(double coordinate)
{
    return int(std::lround(std::clamp(coordinate, -1e6, 1e6)));
}

// The pixels a box of the screen covers, at least one each way.
pictures::Rect pixelsOf(const Box &box)
{
    const int left = pixelOf(box.left());
    const int top = pixelOf(box.top());
    return {left, top, std::max(1, pixelOf(box.right()) - left), std::max(1, pixelOf(box.bottom()) - top)};
}

void outline(pictures::Picture &frame, const pictures::Rect &area, pictures::Pixel colour)
{
    pictures::Fill(frame, {area.x, area.y, area.width, 1}, colour);
    pictures::Fill(frame, {area.x, area.y + area.height - 1, area.width, 1}, colour);
    pictures::Fill(frame, {area.x, area.y, 1, area.height}, colour);
    pictures::Fill(frame, {area.x + area.width - 1, area.y, 1, area.height}, colour);
}

// Every pixel whose middle lies within the radius of the centre.
void disc(pictures::Picture &frame, Point centre, double radius, pictures::Pixel colour)
{
    for (int y = int(std::floor(centre.y() - radius)); y <= int(std::ceil(centre.y() + radius)); ++y) {
        const double down = y + 0.5 - centre.y();
        if (std::abs(down) > radius)
            continue;
        const double half = std::sqrt(radius * radius - down * down);
        const int first = int(std::ceil(centre.x() - half - 0.5));
        const int last = int(std::floor(centre.x() + half - 0.5));
        if (first <= last)
            pictures::Fill(frame, {first, y, last - first + 1, 1}, colour);
    }
}

// A line as wide as given, as squares laid along it half a pixel apart.
void line(pictures::Picture &frame, Point from, Point to, double width, pictures::Pixel colour)
{
    const Point along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const int steps = std::max(1, int(std::ceil(length * 2)));
    const int side = std::max(1, int(width));
    for (int step = 0; step <= steps; ++step) {
        const Point at = from + along * (double(step) / steps);
        pictures::Fill(frame, {pixelOf(at.x() - width / 2), pixelOf(at.y() - width / 2), side, side}, colour);
    }
}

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

void DrawAutomap(const World &world, pictures::Picture &frame)
{
    pictures::Fill(frame, {0, 0, frame.width, frame.height}, kShade);
    const MapPlacement placement = AutomapPlacement(world, Box(0, 0, frame.width, frame.height));
    for (const Block &block : world.blocks) {
        if (!block.seen)
            continue;
        const pictures::Rect shown = pixelsOf(placement.mapRect(block.area));
        if (block.isDoor && !block.isSolid())
            outline(frame, shown, kDoorColour);   // an open door
        else
            pictures::Fill(frame, shown, block.isDoor ? kDoorColour : kWallColour);
    }
    const PlayerState &player = world.player;
    const Point at = placement.map(player.position);
    const Point heading(std::cos(player.angle), std::sin(player.angle));
    const Point ahead = at + heading * kHeadingLength;
    line(frame, at, ahead, kHeadingWidth + 2 * kRingWidth, kRingColour);
    disc(frame, at, kPlayerRadius + kRingWidth, kRingColour);
    line(frame, at, ahead, kHeadingWidth, kHeadingColour);
    disc(frame, at, kPlayerRadius, kPlayerColour);
}

} // namespace vornik::engine
