/*
 * Runs Windows programs through wine under a private Xvfb display and wine prefix. The constructor
 * checks the temporary prefix folder, starts Xvfb with startDisplay, then runs wineboot to create
 * the prefix and times it. Any failure leaves its reason in m_failure and skips the steps after
 * it. environment() builds the variables every wine process here gets, so wineboot, run() and the
 * final wineserver kill all act on the same prefix and display. The destructor stops the prefix's
 * wineserver before the X server.
 */
#include "support/wine_session.h"

#include <QElapsedTimer>
#include <QStandardPaths>

namespace vornik::test {

namespace {

const QString kWine = QStringLiteral("wine");
const QString kWineServer = QStringLiteral("wineserver");
const QString kXvfb = QStringLiteral("Xvfb");
// Three minutes, used both for wineboot and for the wineserver shutdown.
constexpr int kPrefixTimeoutMs = 180000;

} // namespace

QString WineSession::missing()
{
    // Only the first program not found on the search path is reported.
    for (const QString &program : {kWine, kWineServer, kXvfb})
        if (QStandardPaths::findExecutable(program).isEmpty())
            return program + QStringLiteral(" is not installed (scripts/debian-packages.txt names it)");
    return {};
}

WineSession::WineSession()
{
    if (!m_prefix.isValid()) {
        m_failure = QStringLiteral("no temporary folder for the wine prefix");
        return;
    }
    if (!startDisplay()) {
        m_failure = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(m_xserver->readAllStandardError());
        return;
    }
    QElapsedTimer clock;
    clock.start();
    QProcess boot;
    boot.setProcessEnvironment(environment());
    boot.start(kWine, {QStringLiteral("wineboot"), QStringLiteral("--init")});
    // Both a timeout and a non-zero exit count as failure.
    const bool booted = boot.waitForFinished(kPrefixTimeoutMs) && boot.exitCode() == 0;
    m_prefixMs = clock.elapsed();
    if (!booted)
        m_failure = QStringLiteral("wineboot failed: ") + QString::fromLocal8Bit(boot.readAllStandardError());
}

WineSession::~WineSession()
{
    QProcess server;
    server.setProcessEnvironment(environment());
    server.start(kWineServer, {QStringLiteral("--kill")});
    server.waitForFinished(kPrefixTimeoutMs);
    // m_xserver is null when the prefix folder failed before startDisplay ran.
    if (m_xserver) {
        m_xserver->terminate();
        m_xserver->waitForFinished();
    }
}

bool WineSession::startDisplay()
{
    m_xserver = std::make_unique<QProcess>();
    // Xvfb picks a free display and writes its number to the descriptor given.
    m_xserver->start(kXvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1600x1200x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
    QByteArray number;
    // The number may arrive in pieces, so output is gathered until a newline, or until ten seconds
    // pass with nothing read. A reply of 1 and a newline gives the display :1.
    while (!number.contains('\n') && m_xserver->waitForReadyRead(10000))
        number += m_xserver->readAllStandardOutput();
    if (!number.trimmed().isEmpty())
        m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    return !m_display.isEmpty();
}

QProcessEnvironment WineSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), m_prefix.path());
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // No question about installing wine's .NET and HTML engines, which the programs do not use.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    // Wine's Direct3D cannot make the media framework's video surfaces on the virtual display's
    // software OpenGL, so a clip would show nothing; its GDI renderer draws clips as a machine
    // without 3D drawing does.
    environment.insert(QStringLiteral("WINE_D3D_CONFIG"), QStringLiteral("renderer=gdi"));
    // Removed so that wine's windows go only to the private X display set below.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    return environment;
}

WineSession::Run WineSession::run(const QString &program, const QStringList &arguments, const QString &folder,
                                  int timeoutMs)
{
    Run result;
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    // wine itself is the process started, and the program is its first argument.
    process.start(kWine, QStringList{program} + arguments);
    result.finished = process.waitForFinished(timeoutMs);
    result.milliseconds = clock.elapsed();
    if (!result.finished) {
        // The process is killed and waited for, so it has ended and its output can still be read;
        // finished stays false.
        process.kill();
        process.waitForFinished();
    }
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

} // namespace vornik::test
