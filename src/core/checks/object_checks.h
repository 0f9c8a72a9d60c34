#pragma once

#include "core/checks/check.h"

namespace vornik {

// Copies of objects the object tree no longer holds, or whose folder or settings file is missing
// or cannot be read: one line per object and map, at its first copy.
class MissingObjectCheck : public Check {
public:
    void run(CheckRun &run, Problems &problems) const override;
};

// The files an object needs for play (icon, textures, enemy pictures, sounds, video): one line per
// file, at the object's first copy on the checked maps.
class ObjectFilesCheck : public Check {
public:
    void run(CheckRun &run, Problems &problems) const override;
};

} // namespace vornik
