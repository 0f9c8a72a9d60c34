#pragma once

#include <string>

namespace vornik::formats {

// A point of the map canvas, in canvas pixels (the game's world units).
struct MapPoint {
    int x = 0;
    int y = 0;

    bool operator==(const MapPoint &) const = default;
};

// An entry parked here is off the map: it stays in the list and in the file but is not read back.
inline constexpr MapPoint kOffMapPosition{-32, -32};

// One copy of a catalogue object on a map, as its map file line holds it.
struct PlacedObject {
    std::string tag;      // "[" + kind + "]" + object name, UTF-8
    MapPoint position;    // the icon's top-left corner
};

} // namespace vornik::formats
