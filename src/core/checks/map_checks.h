#pragma once

#include "core/checks/check.h"

namespace vornik {

// A map that cannot be read stops the game; lines of it that cannot be read lose their copies.
class MapReadCheck : public Check {
public:
    void run(CheckRun &run, Problems &problems) const override;
};

// The map list against the maps folder: an empty list, map files the list does not name.
class MapListCheck : public Check {
public:
    void run(CheckRun &run, Problems &problems) const override;
};

// The pictures a map and the game's screens need: floor, ceiling, menu, win and lose screens.
class GamePicturesCheck : public Check {
public:
    void run(CheckRun &run, Problems &problems) const override;
};

} // namespace vornik
