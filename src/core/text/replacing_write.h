#pragma once

#include "engine/core/formats/replacing_write.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// The one way a file of a project or of the installation is replaced, as formats::ReplacingWrite
// does it: the bytes go to a temporary file beside the target, are flushed and checked, and only
// then take the target's place. A write that fails anywhere (no space, a read-only file or folder,
// an error past some bytes) removes the temporary file, leaves the old target byte for byte, and
// raises an error naming the target.
namespace vornik {

class ReplacingWrite {
public:
    // Opens the temporary file; when that is refused throws "Cannot create file ..." with the
    // system's reason.
    explicit ReplacingWrite(const QString &path);
    // A write that was not committed is given up when it ends: the target stays as it was.
    ReplacingWrite(const ReplacingWrite &) = delete;
    ReplacingWrite &operator=(const ReplacingWrite &) = delete;

    // Adds bytes; a refused write gives up the whole write and throws "Unable to write to ...".
    void write(QByteArrayView bytes);
    // Flushes what is still buffered, checks it reached the file, and puts the file in the
    // target's place; any failure gives up the write and throws "Unable to write to ...".
    void commit();

private:
    std::optional<formats::ReplacingWrite> m_write;
};

// A stand-in for the disk's faults, for tests. While one is installed every replacing write asks
// it first; with none installed (always, outside tests) writes go straight to the file.
class WriteFault {
public:
    virtual ~WriteFault() = default;
    // The reason the system would refuse to create the file, or an empty text when it would not.
    virtual QString refusal(const QString &path) = 0;
    // How many of `count` further bytes, after `written` already written, the disk takes.
    virtual qint64 accepted(const QString &path, qint64 written, qint64 count) = 0;
};

// Installs the fault for every later write of this process; nullptr removes it.
void SetWriteFault(WriteFault *fault);
// The installed fault as the file rules take it; nullptr while none is installed.
formats::WriteFault *InstalledWriteFault();

} // namespace vornik
