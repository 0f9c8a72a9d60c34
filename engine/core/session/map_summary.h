#pragma once

namespace vornik::engine {

struct Canvas;
struct World;

// What the player did on a map, shown when a zone ends it and before the next map begins.
struct MapSummary {
    int enemiesKilled = 0;
    int enemies = 0;
    int itemsTaken = 0;
    int items = 0;
    int ticks = 0;             // how long the map was played
};

// The map's figures now; the items it began with are counted when it starts, as taken ones go.
MapSummary SummaryOf(const World &world, int itemsAtStart);

// The figures on a dark screen, with the key that goes on.
void DrawSummary(Canvas &canvas, const MapSummary &summary);

} // namespace vornik::engine
