#include "core/checks/problem.h"

#include <algorithm>

namespace vornik {

QString SeverityText(Severity severity)
{
    switch (severity) {
    case Severity::Blocking:
        return QStringLiteral("Игра не запустится");
    case Severity::Error:
        return QStringLiteral("Ошибка");
    case Severity::Warning:
        break;
    }
    return QStringLiteral("Замечание");
}

bool HasBlocking(const Problems &problems)
{
    return std::any_of(problems.begin(), problems.end(),
                       [](const Problem &problem) { return problem.severity == Severity::Blocking; });
}

} // namespace vornik
