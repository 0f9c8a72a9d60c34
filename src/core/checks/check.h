#pragma once

#include "core/checks/check_input.h"
#include "core/checks/object_facts.h"
#include "core/checks/problem.h"

#include <functional>
#include <memory>
#include <vector>

namespace vornik {

// What every check works on: the gathered input and the objects' facts, read once for all checks.
struct CheckRun {
    const CheckInput &input;
    ObjectFactsCache &objects;

    // Calls the visitor with each checked map that could be read, and its index.
    void forEachCheckedMap(const std::function<void(const MapSnapshot &, int)> &visit) const;
    // A problem of a copy on the map.
    static Problem atCopy(Severity severity, const MapSnapshot &map, const MapCopy &copy, const QString &text);
};

// One check of the project: it adds a line for each problem it finds.
class Check {
public:
    virtual ~Check() = default;
    virtual void run(CheckRun &run, Problems &problems) const = 0;
};

// Every check, in the order their lines are listed within one severity.
const std::vector<std::unique_ptr<Check>> &AllChecks();

// Runs every check on the input; blocking problems first, then errors, then warnings.
Problems RunChecks(const CheckInput &input);

} // namespace vornik
