#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Whole files, as bytes.
namespace vornik::formats {

// A stand-in for a disk that refuses reads, for tests: a read given one asks it first.
class ReadFault {
public:
    virtual ~ReadFault() = default;
    // The reason the system would refuse to read the file, or an empty text when it would not.
    virtual std::string refusal(const std::filesystem::path &file) = 0;
};

// The bytes of the file. A missing or unreadable file throws FormatError "Cannot open file ..."
// with the system's reason.
std::string ReadFileBytes(const std::filesystem::path &file, ReadFault *fault = nullptr);
// The bytes of a file, or nothing when it is missing or cannot be read.
std::optional<std::string> TryReadFileBytes(const std::filesystem::path &file, ReadFault *fault = nullptr);

} // namespace vornik::formats
