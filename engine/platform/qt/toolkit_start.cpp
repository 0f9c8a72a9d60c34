/*
 * While a ToolkitStartGuard lives, a message handler gathers the platform layer's warnings and
 * passes every non-fatal message on to the previous handler. On a fatal message it prints one line
 * with the gathered reasons to stderr and ends the process with the guard's exit code. The
 * destructor puts the previous handler back. KeepStandardStreamsOpen fills any closed descriptor
 * from 0 to 2 with /dev/null.
 */
#include "engine/platform/qt/toolkit_start.h"

#include "engine/core/assets/engine_messages.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace vornik::engine {

namespace {

QtMessageHandler g_before = nullptr;
int g_exitCode = 1;
// The platform layer's warnings before the fatal message tell why the toolkit could not start.
QStringList g_reasons;

void onStartMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (QByteArray(context.category).startsWith("qt.qpa"))
            g_reasons << message;
        if (g_before != nullptr)
            g_before(type, context, message);
        return;
    }
    // The gathered warnings, joined by "; ", are preferred over the fatal text itself.
    const QString reason = g_reasons.isEmpty() ? message : g_reasons.join(QStringLiteral("; "));
    const QByteArray line = (QString::fromStdString(messages::noGameWindow(reason.trimmed().toStdString())) + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
    // _Exit ends at once, running no destructors or atexit handlers.
    std::_Exit(g_exitCode);
}

} // namespace

void KeepStandardStreamsOpen()
{
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        // Open descriptors and failures other than EBADF are left as they are.
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is the one closed.
        const int opened = open("/dev/null", O_RDWR);
        // Lower numbers are filled first, so with 0 open and 1 closed, open returns 1; any other
        // number is closed again.
        if (opened != stream && opened != -1)
            close(opened);
    }
}

ToolkitStartGuard::ToolkitStartGuard(int exitCode)
{
    g_exitCode = exitCode;
    g_reasons.clear();
    // The previous handler is kept both for chaining and for the destructor to restore.
    g_before = qInstallMessageHandler(onStartMessage);
}

ToolkitStartGuard::~ToolkitStartGuard()
{
    qInstallMessageHandler(g_before);
}

} // namespace vornik::engine
