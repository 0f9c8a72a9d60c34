#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/world/geometry.h"

namespace vornik::engine {

struct World;

// Notes the walls and doors the player has in view now, for the automap.
void NoteSeenBlocks(World &world);

// How the automap lays the level on the screen: scaled alike both ways, then moved.
struct MapPlacement {
    double scale = 1;
    Point offset;

    Point map(Point point) const { return point * scale + offset; }
    Box mapRect(const Box &box) const { return Box(map(box.topLeft()), box.size() * scale); }
};

// The whole level, as large as it fits the screen.
MapPlacement AutomapPlacement(const World &world, const Box &screen);

// The automap over the view: the walls and doors seen so far, and the player with the way they look.
void DrawAutomap(const World &world, pictures::Picture &frame);

} // namespace vornik::engine
