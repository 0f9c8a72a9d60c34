/*
 * Decides whether a launch may go on. It gathers the check input from the editor context for the
 * scope, runs the checks, shows any problems in the problem view, and asks the user only when some
 * are blocking.
 */
#include "core/checks/launch_checks.h"

#include "core/checks/check.h"
#include "core/checks/check_texts.h"
#include "core/interaction/dialogs.h"
#include "core/project/editor_context.h"

namespace vornik {

bool ChecksAllowLaunch(EditorContext &context, const CheckScope &scope)
{
    if (context.problemView == nullptr)
        return true;
    const Problems problems = RunChecks(GatherCheckInput(context, scope));
    if (problems.empty())
        return true;
    context.problemView->showProblems(problems);
    QStringList blocking;
    for (const Problem &problem : problems)
        if (problem.severity == Severity::Blocking)
            blocking << (problem.map.isEmpty() ? problem.text : problem.map + QStringLiteral(": ") + problem.text);
    return blocking.isEmpty() || context.dialogs.askYesNo(check_texts::startAnyway(blocking));
}

} // namespace vornik
