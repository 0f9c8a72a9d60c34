#pragma once

#include <QString>

// Folder creation and file copies. A folder that cannot be made, or a source that is missing,
// simply leaves its target missing, and nothing is reported.
namespace vornik {

// Makes the folder and any missing folders above it; an existing folder is no error.
void MakeFolder(const QString &path);

// What a copy that keeps existing targets did.
enum class CopyOutcome {
    Copied,
    Kept,           // the target was there already and stays as it was
    SourceMissing,
    Failed,         // the system refused the copy; the target stays missing
};

// Copies only when the target does not exist yet; an existing target is never overwritten. Most
// callers ignore the outcome; an export tells the user.
CopyOutcome CopyFileIfMissing(const QString &source, const QString &target);

// Copies over an existing target, which is replaced only by the whole copy: a copy that fails
// leaves the target as it was, removes its temporary file and throws an error naming the file. A
// missing source leaves the existing target as it was, and reports nothing.
void CopyFileReplacing(const QString &source, const QString &target);

} // namespace vornik
