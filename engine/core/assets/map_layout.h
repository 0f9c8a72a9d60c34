#pragma once

#include "engine/core/world/geometry.h"

#include <string>
#include <vector>

namespace vornik::engine {

class ProblemLog;

// One object line of a map file.
struct Placement {
    std::string tag;      // UTF-8
    GridPoint position;   // the top-left corner of its footprint, in world units
};

// The placed objects of a map file in file order, without those parked off the map. A missing file
// gives none; a line that cannot be read is reported and left out.
std::vector<Placement> ReadMapLayout(const std::string &projectFolder, const std::string &mapName, ProblemLog &problems);

} // namespace vornik::engine
