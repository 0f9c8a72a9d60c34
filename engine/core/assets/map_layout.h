#pragma once

#include "engine/core/world/geometry.h"

#include <QString>

#include <vector>

namespace vornik::engine {

class ProblemLog;

// One object line of a map file.
struct Placement {
    QString tag;
    GridPoint position;   // the top-left corner of its footprint, in world units
};

// The placed objects of a map file in file order, without those parked off the map. A missing file
// gives none; a line that cannot be read is reported and left out.
std::vector<Placement> ReadMapLayout(const QString &projectFolder, const QString &mapName, ProblemLog &problems);

} // namespace vornik::engine
