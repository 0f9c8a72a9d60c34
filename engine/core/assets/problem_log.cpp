#include "engine/core/assets/problem_log.h"

namespace vornik::engine {

void ProblemLog::report(const QString &message)
{
    if (!m_messages.contains(message))
        m_messages << message;
}

} // namespace vornik::engine
