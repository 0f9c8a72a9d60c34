/*
 * Registers the project checks and runs them over one gathered input. RunChecks builds one
 * ObjectFactsCache for the project folder and hands it to every check through CheckRun, so object
 * facts are read once for all checks. Each check appends to the same list in registration order,
 * and a stable sort by severity then groups the lines.
 */
#include "core/checks/check.h"

#include "core/checks/level_checks.h"
#include "core/checks/map_checks.h"
#include "core/checks/object_checks.h"
#include "core/checks/placement_checks.h"
#include "core/checks/player_checks.h"

#include <algorithm>

namespace vornik {

void CheckRun::forEachCheckedMap(const std::function<void(const MapSnapshot &, int)> &visit) const
{
    // Maps follow the order of the checked indexes; a map in any state other than Read is skipped.
    for (const int index : input.checked)
        if (input.maps[index].state == MapSnapshot::State::Read)
            visit(input.maps[index], index);
}

Problem CheckRun::atCopy(Severity severity, const MapSnapshot &map, const MapCopy &copy, const QString &text)
{
    return {severity, map.name, copy.tag, copy.position, text};
}

const std::vector<std::unique_ptr<Check>> &AllChecks()
{
    static const std::vector<std::unique_ptr<Check>> checks = [] {
        std::vector<std::unique_ptr<Check>> made;
        made.push_back(std::make_unique<MapListCheck>());
        made.push_back(std::make_unique<MapReadCheck>());
        made.push_back(std::make_unique<PlayerCountCheck>());
        made.push_back(std::make_unique<PlayerInsideBlockCheck>());
        made.push_back(std::make_unique<MissingObjectCheck>());
        made.push_back(std::make_unique<ObjectFilesCheck>());
        made.push_back(std::make_unique<GamePicturesCheck>());
        made.push_back(std::make_unique<DoorCardCheck>());
        made.push_back(std::make_unique<ZoneCheck>());
        made.push_back(std::make_unique<OffMapCheck>());
        made.push_back(std::make_unique<SamePointCheck>());
        return made;
    }();
    return checks;
}

Problems RunChecks(const CheckInput &input)
{
    ObjectFactsCache objects(input.projectFolder);
    CheckRun run{input, objects};
    Problems problems;
    for (const std::unique_ptr<Check> &check : AllChecks())
        check->run(run, problems);
    // stable_sort keeps, within one severity, the order of the checks and of each check's lines; a
    // smaller severity value sorts first.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem &a, const Problem &b) { return a.severity < b.severity; });
    return problems;
}

} // namespace vornik
