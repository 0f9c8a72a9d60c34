#pragma once

#include "core/checks/check_input.h"
#include "core/checks/problem.h"

namespace vornik {

struct EditorContext;

// Where the editor lists the problems a check found: the check list window.
class ProblemView {
public:
    virtual ~ProblemView() = default;
    virtual void showProblems(const Problems &problems) = 0;
};

// Before a launch or an export: runs the checks of the scope on the editor's current state and
// lists what they found. True when the launch goes on: at once when nothing keeps the game from
// starting, otherwise as the user answers. An editor without a problem view checks nothing.
bool ChecksAllowLaunch(EditorContext &context, const CheckScope &scope);

} // namespace vornik
