#pragma once

#include <QRectF>

namespace vornik::engine {

struct ObjectDefinition;

// A wall or a door: a solid textured rectangle from the floor to the ceiling. An open door lets
// everything through and is not drawn.
struct Block {
    QRectF area;
    const ObjectDefinition *object = nullptr;
    bool isDoor = false;
    bool open = false;
    int closesInTicks = 0;

    bool isSolid() const { return !open; }
};

} // namespace vornik::engine
