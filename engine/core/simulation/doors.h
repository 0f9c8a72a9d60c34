#pragma once

namespace vornik::engine {

struct TickEvents;
struct World;

// Opens the door the player faces within reach, when the player holds an access card of the
// door's level or higher (a door of level 0 needs none); otherwise says which card it needs. A door
// sliding shut opens again.
void UseDoor(World &world, TickEvents &events);
// Doors slide open and shut; an open door shuts five seconds after its doorway is last free. A
// door that is not wholly open lets nobody in, so it never shuts on anyone.
void MoveDoors(World &world, TickEvents &events);

} // namespace vornik::engine
