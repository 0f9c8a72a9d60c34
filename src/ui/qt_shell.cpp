/*
 * Passes each request straight to Qt: programs start detached from this process, and local folders
 * and addresses go to the desktop's own handler.
 */
#include "ui/qt_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace vornik {

bool QtShell::startProgram(const QString &program, const QString &workingFolder, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

void QtShell::openFolder(const QString &folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void QtShell::openAddress(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace vornik
