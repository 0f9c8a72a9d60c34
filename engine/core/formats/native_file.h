#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// The few calls on files that differ between systems; on Windows they take wide paths, so that any
// folder name opens whatever the system's ANSI code page is.
namespace vornik::formats::native {

// The system's reason for the last failed call below, as a sentence ("No such file or directory").
std::string LastFailure();

std::FILE *OpenForReading(const std::filesystem::path &file);
// A new file that did not exist, open for writing; nullptr when it exists (AlreadyExists() tells)
// or is refused. An ownerOnly file can be read and written by its owner alone.
std::FILE *CreateNew(const std::filesystem::path &file, bool ownerOnly);
bool AlreadyExists();
// Puts what the system holds of the file on the disk.
bool SyncToDisk(std::FILE *file);
// Whether this user may write the existing file.
bool IsWritable(const std::filesystem::path &file);
// Moves the file to the target's name, in one step replacing the target when it exists.
bool ReplaceWith(const std::filesystem::path &from, const std::filesystem::path &target);

} // namespace vornik::formats::native
