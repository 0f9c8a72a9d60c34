/*
 * Finds bwrap on the search path and proves it works by running a trivial sandbox.
 */
#include "support/sandbox.h"

#include <QProcess>
#include <QStandardPaths>

namespace vornik::test {

QString UsableBwrap(QString &whyNot)
{
    const QString bwrap = QStandardPaths::findExecutable(QStringLiteral("bwrap"));
    if (bwrap.isEmpty()) {
        whyNot = QStringLiteral("bwrap (Debian's bubblewrap) is not installed");
        return {};
    }
    QProcess trial;
    trial.setProcessChannelMode(QProcess::MergedChannels);
    // Binds the whole root over itself and runs true: the smallest sandbox, which still fails
    // where namespaces are refused.
    trial.start(bwrap, {QStringLiteral("--bind"), QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("true")});
    // A run longer than 30 seconds, a crash or a non-zero exit all count as unusable, and the
    // merged output becomes the reason.
    if (!trial.waitForFinished(30000) || trial.exitStatus() != QProcess::NormalExit || trial.exitCode() != 0) {
        whyNot = QStringLiteral("bwrap cannot make a sandbox here: ") + QString::fromLocal8Bit(trial.readAll()).trimmed();
        return {};
    }
    return bwrap;
}

} // namespace vornik::test
