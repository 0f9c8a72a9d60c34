#pragma once

#include "core/text/replacing_write.h"

#include <QString>

#include <sys/resource.h>

namespace vornik::test {

// The disk faults a replacing write meets on a user's machine.
enum class DiskFault {
    NoSpace,        // every byte is refused, as on a full disk
    FailsAfter,     // the first bytes are taken, the rest refused
    ReadOnly,       // the file cannot be created, as in a read-only folder (works as root too)
    FileSizeLimit,  // the system itself refuses the file past some bytes (a real kernel fault)
    // A file marked read-only is refused to root too, as the system refuses it to every other
    // user; other files are written as usual.
    ReadOnlyFiles,
};

// Injects one fault into every replacing write while it lives. FailsAfter and FileSizeLimit let
// the given number of bytes of a file through.
class InjectedDiskFault final : public WriteFault {
public:
    InjectedDiskFault(DiskFault fault, qint64 bytes);
    ~InjectedDiskFault() override;
    InjectedDiskFault(const InjectedDiskFault &) = delete;
    InjectedDiskFault &operator=(const InjectedDiskFault &) = delete;

    QString refusal(const QString &path) override;
    qint64 accepted(const QString &path, qint64 written, qint64 count) override;

private:
    DiskFault m_fault;
    qint64 m_bytes;
    rlimit m_oldLimit{};
};

// A folder the user cannot write, as an installation the package manager put in place: every
// replacing write inside it is refused (to root too), writes elsewhere go through.
class ReadOnlyFolder final : public WriteFault {
public:
    explicit ReadOnlyFolder(const QString &folder);
    ~ReadOnlyFolder() override;
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    QString refusal(const QString &path) override;
    qint64 accepted(const QString &, qint64, qint64 count) override { return count; }

private:
    QString m_folder;
};

} // namespace vornik::test
