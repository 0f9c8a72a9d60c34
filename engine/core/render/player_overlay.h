#pragma once

namespace vornik::engine {

struct Canvas;
struct World;

// What lies over the view: the weapon in hand (its firing picture just after a shot), the damage
// picture just after a hit, the crosshair, a hint while a shut door is within reach, and the
// numbers with their screen icons, kept clear of the weapon.
void DrawPlayerOverlay(const World &world, Canvas &canvas);

} // namespace vornik::engine
