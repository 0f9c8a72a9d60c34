#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// The one way a file of a project or of the installation is replaced: the bytes go to a temporary
// file beside the target, are flushed and checked, and only then take the target's place. A write
// that fails anywhere (no space, a read-only file or folder, an error past some bytes) removes the
// temporary file, leaves the old target byte for byte, and throws FormatError naming the target.
namespace vornik::formats {

// A stand-in for the disk's faults, for tests: a write given one asks it first.
class WriteFault {
public:
    virtual ~WriteFault() = default;
    // The reason the system would refuse to create the file, or an empty text when it would not.
    virtual std::string refusal(const std::filesystem::path &file) = 0;
    // How many of `count` further bytes, after `written` already written, the disk takes.
    virtual std::uint64_t accepted(const std::filesystem::path &file, std::uint64_t written, std::uint64_t count) = 0;
};

class ReplacingWrite {
public:
    // Opens the temporary file; when that is refused throws "Cannot create file ..." with the
    // system's reason. A link is followed: the file it points to is replaced.
    explicit ReplacingWrite(const std::filesystem::path &file, WriteFault *fault = nullptr);
    // A write that was not committed is given up when it ends: the target stays as it was.
    ~ReplacingWrite();
    ReplacingWrite(const ReplacingWrite &) = delete;
    ReplacingWrite &operator=(const ReplacingWrite &) = delete;

    // Adds bytes; a refused write gives up the whole write and throws "Unable to write to ...".
    void write(std::string_view bytes);
    // Flushes what is still buffered, checks it reached the disk, and puts the file in the
    // target's place; any failure gives up the write and throws "Unable to write to ...".
    void commit();

private:
    void giveUp();
    [[noreturn]] void fail();

    std::filesystem::path m_file;      // as named to the user
    std::filesystem::path m_target;    // the file replaced, links followed
    std::filesystem::path m_temporary;
    std::FILE *m_stream = nullptr;
    WriteFault *m_fault;
    std::uint64_t m_written = 0;
};

// Replaces the file by the bytes through one ReplacingWrite.
void WriteFileBytes(const std::filesystem::path &file, std::string_view bytes, WriteFault *fault = nullptr);

} // namespace vornik::formats
