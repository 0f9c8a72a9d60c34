#pragma once

#include <string>
#include <vector>

namespace vornik::engine {

// What went wrong while the game read the project, in sentences the player reads on the screen.
// A file missing from several objects is still named once.
class ProblemLog {
public:
    void report(const std::string &message);
    const std::vector<std::string> &messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
};

} // namespace vornik::engine
