/*
 * Keeps each reported sentence once, in the order it was first reported.
 */
#include "engine/core/assets/problem_log.h"

#include <algorithm>

namespace vornik::engine {

void ProblemLog::report(const std::string &message)
{
    // A linear search over everything reported so far, so a repeated sentence is dropped.
    if (std::find(m_messages.begin(), m_messages.end(), message) == m_messages.end())
        m_messages.push_back(message);
}

} // namespace vornik::engine
