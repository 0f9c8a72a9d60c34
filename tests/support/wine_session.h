#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace vornik::test {

// Windows programs run under wine for the tests: in a wine prefix of the session's own, made in a
// temporary folder when the session starts and taken down with it, with wine's own messages off,
// and an X server of the session's own (Xvfb) for the windows. Wine keeps one desktop for the
// prefix, made by the first program, so every program gets the display.
class WineSession {
public:
    struct Run {
        bool finished = false;   // within the time given
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
        qint64 milliseconds = 0;
    };

    // Why Windows programs cannot run here (wine or Xvfb missing), for the test's skip; empty when they can.
    static QString missing();

    WineSession();
    ~WineSession();
    WineSession(const WineSession &) = delete;
    WineSession &operator=(const WineSession &) = delete;

    // Why the prefix or the X server could not be made; empty when the session is ready.
    const QString &failure() const { return m_failure; }
    // How long making the wine prefix took.
    qint64 prefixMilliseconds() const { return m_prefixMs; }

    // Runs the program in the folder and waits for it; a program left running at the time is killed.
    Run run(const QString &program, const QStringList &arguments, const QString &folder, int timeoutMs = 120000);
    // The X display the windows open on, as "DISPLAY" names it.
    const QString &display() const { return m_display; }

private:
    bool startDisplay();
    QProcessEnvironment environment() const;

    QTemporaryDir m_prefix;
    std::unique_ptr<QProcess> m_xserver;
    QString m_display;
    QString m_failure;
    qint64 m_prefixMs = 0;
};

} // namespace vornik::test
