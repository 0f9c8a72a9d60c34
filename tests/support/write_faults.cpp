/*
 * Two scoped write-fault injectors for tests. For FileSizeLimit, InjectedDiskFault lowers the
 * process's file-size limit and restores it on destruction. For every other kind, it passes itself
 * to SetWriteFault and answers through refusal and accepted. ReadOnlyFolder passes itself the same
 * way and refuses every path under one folder. Each undoes its registration by passing nullptr.
 */
#include "support/write_faults.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>

namespace vornik::test {

InjectedDiskFault::InjectedDiskFault(DiskFault fault, qint64 bytes) : m_fault(fault), m_bytes(bytes)
{
    if (m_fault == DiskFault::FileSizeLimit) {
        // The kernel then fails the write with EFBIG instead of stopping the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // The old limit is kept so that the destructor can put it back.
        getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        rlimit limit = m_oldLimit;
        limit.rlim_cur = static_cast<rlim_t>(m_bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
        return;
    }
    SetWriteFault(this);
}

InjectedDiskFault::~InjectedDiskFault()
{
    if (m_fault == DiskFault::FileSizeLimit)
        setrlimit(RLIMIT_FSIZE, &m_oldLimit);
    else
        SetWriteFault(nullptr);
}

QString InjectedDiskFault::refusal(const QString &path)
{
    const QString denied = QStringLiteral("Permission denied");
    if (m_fault == DiskFault::ReadOnly)
        return denied;
    // Only where the system itself would let this user write: otherwise its own refusal is tested.
    const QFileInfo file(path);
    // For example, when running as root, a file without its owner-write bit is still writable, so
    // the refusal is made here instead.
    if (m_fault == DiskFault::ReadOnlyFiles && file.exists() && !(file.permissions() & QFile::WriteOwner)
        && file.isWritable())
        return denied;
    return QString();
}

qint64 InjectedDiskFault::accepted(const QString &, qint64 written, qint64 count)
{
    if (m_fault == DiskFault::NoSpace)
        return 0;
    if (m_fault == DiskFault::FailsAfter)
        return qBound<qint64>(0, m_bytes - written, count);
    return count;
}

// The trailing slash keeps /a/bc from matching the folder /a/b.
ReadOnlyFolder::ReadOnlyFolder(const QString &folder) : m_folder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + QLatin1Char('/'))
{
    SetWriteFault(this);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    SetWriteFault(nullptr);
}

QString ReadOnlyFolder::refusal(const QString &path)
{
    return QFileInfo(path).absoluteFilePath().startsWith(m_folder) ? QStringLiteral("Read-only file system")
                                                                   : QString();
}

} // namespace vornik::test
