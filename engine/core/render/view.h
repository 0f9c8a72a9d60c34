#pragma once

namespace vornik::pictures {
struct Picture;
}

namespace vornik::engine {

struct World;

// Draws what the player sees into the frame, whatever its size: ceiling and floor, walls and
// closed doors, then the items and enemies in front of them.
void DrawView(const World &world, pictures::Picture &frame);

} // namespace vornik::engine
