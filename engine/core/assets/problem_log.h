#pragma once

#include <QString>
#include <QStringList>

namespace vornik::engine {

// What went wrong while the game read the project, in sentences the player reads on the screen.
// A file missing from several objects is still named once.
class ProblemLog {
public:
    void report(const QString &message);
    const QStringList &messages() const { return m_messages; }

private:
    QStringList m_messages;
};

} // namespace vornik::engine
