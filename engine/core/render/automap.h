#pragma once

#include <QTransform>

class QPainter;
class QRect;

namespace vornik::engine {

struct World;

// Notes the walls and doors the player has in view now, for the automap.
void NoteSeenBlocks(World &world);

// How the automap lays the level on the screen: the whole level, as large as it fits.
QTransform AutomapPlacement(const World &world, const QRect &screen);

// The automap over the view: the walls and doors seen so far, and the player with the way they look.
void DrawAutomap(const World &world, QPainter &painter, const QRect &screen);

} // namespace vornik::engine
