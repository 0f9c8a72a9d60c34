#pragma once

class QImage;

namespace vornik::engine {

struct World;

// Draws what the player sees into the frame, whatever its size: ceiling and floor, walls and
// closed doors, then the items and enemies in front of them. The frame must be 32-bit RGB.
void DrawView(const World &world, QImage &frame);

} // namespace vornik::engine
