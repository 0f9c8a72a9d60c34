#pragma once

#include <string>
#include <vector>

namespace vornik::engine {

class ProblemLog;

// Which maps the run plays, in order, and whether it starts at the menu.
struct LevelPlan {
    std::vector<std::string> maps;
    bool startsAtMenu = true;
};

// Level 0 is the whole game, from the menu, through the map list in its order; level n (as the
// editor's map test writes it) is the n-th map of the list alone. A level outside the list is
// reported and plays the whole game.
LevelPlan PlanLevels(const std::string &projectFolder, int level, ProblemLog &problems);

} // namespace vornik::engine
