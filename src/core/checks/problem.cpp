/*
 * Turns a severity into the label the check list shows.
 */
#include "core/checks/problem.h"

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
    // Warning, and any value outside the enum, get this label.
    return QStringLiteral("Замечание");
}

} // namespace vornik
