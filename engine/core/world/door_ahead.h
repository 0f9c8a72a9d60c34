#pragma once

namespace vornik::engine {

struct Block;
struct World;

// The door the player faces within reach, not wholly open; none when a wall or nothing is there.
Block *DoorAhead(World &world);
const Block *DoorAhead(const World &world);

} // namespace vornik::engine
