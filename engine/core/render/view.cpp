/*
 * Draws one frame in passes that share a camera and the frame's pixels. The walls come first, and
 * their per-column depths and rows then feed the floor, ceiling and sprite passes.
 */
#include "engine/core/render/view.h"

#include "engine/core/render/view_parts.h"
#include "engine/core/world/units.h"
#include "engine/core/world/world.h"

namespace vornik::engine {

namespace {

constexpr int kBlinkTicks = kTicksPerSecond / 2;

} // namespace

bool BlinkingLightsOn(const World &world)
{
    // The lamps switch every half second of ticks: from tick 0 up to kBlinkTicks - 1 they are lit,
    // for the next kBlinkTicks they are dark, and so on.
    return (world.tick / kBlinkTicks) % 2 == 0;
}

void DrawView(const World &world, pictures::Picture &frame)
{
    const Camera camera = CameraOf(world.player, frame.width, frame.height);
    const FramePixels pixels(frame);
    const WallColumns walls = DrawWalls(world, camera, pixels);
    DrawFloorAndCeiling(world, camera, walls, pixels);
    DrawSprites(world, camera, walls, pixels);
}

} // namespace vornik::engine
