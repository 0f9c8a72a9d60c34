#pragma once

#include "core/checks/check.h"

namespace vornik {

// Copies parked off the map (the game leaves them out) or lying beyond the map's size.
class OffMapCheck : public Check {
public:
    void run(CheckRun &run, Problems &problems) const override;
};

// Two copies of one object on the same point: one hides the other.
class SamePointCheck : public Check {
public:
    void run(CheckRun &run, Problems &problems) const override;
};

} // namespace vornik
