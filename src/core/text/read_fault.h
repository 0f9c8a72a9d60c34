#pragma once

#include "engine/core/formats/file_bytes.h"

#include <QString>

// A stand-in for a disk that refuses to give a file back, for tests: a file without read
// permission, or on a failing stick. While one is installed every whole-file read (ReadFileBytes,
// TryReadFileBytes) asks it first; with none installed (always, outside tests) files are read as
// they are.
namespace vornik {

class ReadFault {
public:
    virtual ~ReadFault() = default;
    // The reason the system would refuse to read the file, or an empty text when it would not.
    virtual QString refusal(const QString &path) = 0;
};

// Installs the fault for every later read of this process; nullptr removes it.
void SetReadFault(ReadFault *fault);
// The installed fault as the file rules take it; nullptr while none is installed.
formats::ReadFault *InstalledReadFault();

} // namespace vornik
