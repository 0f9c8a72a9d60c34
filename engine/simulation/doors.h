#pragma once

namespace vornik::engine {

struct TickEvents;
struct World;

// Opens the closed door the player faces within reach, when the player holds an access card of
// the door's level or higher (a door of level 0 needs none); otherwise says which card it needs.
void UseDoor(World &world, TickEvents &events);
// An open door closes again after a while, as soon as nobody stands in it.
void CloseDoors(World &world, TickEvents &events);

} // namespace vornik::engine
