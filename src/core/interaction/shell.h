#pragma once

#include <QString>
#include <QStringList>

namespace vornik {

// The system shell: start a program without waiting for it, open a folder or an address.
// The editor never waits for what it started; only whether a program could be started at all
// comes back.
class Shell {
public:
    virtual ~Shell() = default;

    // False when the program could not be started (missing, not executable).
    virtual bool startProgram(const QString &program, const QString &workingFolder,
                              const QStringList &arguments = {}) = 0;
    virtual void openFolder(const QString &folder) = 0;
    virtual void openAddress(const QString &address) = 0;
};

} // namespace vornik
