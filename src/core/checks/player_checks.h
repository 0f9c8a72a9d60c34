#pragma once

#include "core/checks/check.h"

namespace vornik {

// A played map needs exactly one player; the game takes the first and leaves the others out.
class PlayerCountCheck : public Check {
public:
    void run(CheckRun &run, Problems &problems) const override;
};

// The player must not start inside a wall or a door, where it could not move.
class PlayerInsideBlockCheck : public Check {
public:
    void run(CheckRun &run, Problems &problems) const override;
};

} // namespace vornik
