#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Whole files, as bytes.
namespace vornik::formats {

// The bytes of the file. A missing or unreadable file throws FormatError "Cannot open file ..."
// with the system's reason.
std::string ReadFileBytes(const std::filesystem::path &file);
// The bytes of a file, or nothing when it is missing or cannot be read.
std::optional<std::string> TryReadFileBytes(const std::filesystem::path &file);

} // namespace vornik::formats
