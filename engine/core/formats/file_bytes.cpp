/*
 * Reads a whole file into a string. Both public functions share readAll, which first asks the
 * optional ReadFault, then opens the file, refuses a directory and reads in 64 KiB chunks. They
 * differ only in what a failure does: ReadFileBytes throws FormatError with the reason, and
 * TryReadFileBytes gives nothing.
 */
#include "engine/core/formats/file_bytes.h"

#include "engine/core/formats/format_error.h"
#include "engine/core/formats/messages.h"
#include "engine/core/formats/native_file.h"
#include "engine/core/formats/path_text.h"

#include <memory>

namespace vornik::formats {

namespace {

// The deleter lets the unique_ptr close the file on every return path of readAll.
struct CloseFile {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// Reads the whole file; on failure gives nothing and the system's reason.
std::optional<std::string> readAll(const std::filesystem::path &path, ReadFault *fault, std::string &reason)
{
    if (fault)
        reason = fault->refusal(path);
    // A non-empty refusal fails the read before the disk is touched.
    if (!reason.empty())
        return std::nullopt;
    const std::unique_ptr<std::FILE, CloseFile> file(native::OpenForReading(path));
    if (!file) {
        reason = native::LastFailure();
        return std::nullopt;
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        reason = "file to open is a directory";
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.append(buffer, count);
        // A short read means either end of file or an error, and the ferror check below tells the
        // two apart.
        if (count < sizeof buffer)
            break;
    }
    if (std::ferror(file.get())) {
        reason = native::LastFailure();
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::string ReadFileBytes(const std::filesystem::path &file, ReadFault *fault)
{
    std::string reason;
    std::optional<std::string> bytes = readAll(file, fault, reason);
    if (!bytes)
        throw FormatError(messages::cannotOpenFile(Utf8Of(file), reason));
    return std::move(*bytes);
}

std::optional<std::string> TryReadFileBytes(const std::filesystem::path &file, ReadFault *fault)
{
    std::string reason;
    return readAll(file, fault, reason);
}

} // namespace vornik::formats
