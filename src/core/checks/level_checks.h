#pragma once

#include "core/checks/check.h"

namespace vornik {

// A door opens for a card of its level or higher: some map up to this one must give one.
class DoorCardCheck : public Check {
public:
    void run(CheckRun &run, Problems &problems) const override;
};

// Every map needs a zone to be left by; the last map's zone should win the game.
class ZoneCheck : public Check {
public:
    void run(CheckRun &run, Problems &problems) const override;
};

} // namespace vornik
