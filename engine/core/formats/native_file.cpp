/*
 * Gives each file call one body per system, chosen at build time: wide-path CRT and Win32 calls on
 * Windows, POSIX calls elsewhere. Failures are reported through errno, which LastFailure() and
 * AlreadyExists() read. So either one must be called right after the failed call, before anything
 * else can change errno.
 */
#include "engine/core/formats/native_file.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vornik::formats::native {

std::string LastFailure()
{
    // generic_category turns the errno number into its standard sentence.
    return std::generic_category().message(errno);
}

bool AlreadyExists()
{
    return errno == EEXIST;
}

#ifdef _WIN32

std::FILE *OpenForReading(const std::filesystem::path &file)
{
    return _wfopen(file.c_str(), L"rb");
}

std::FILE *CreateNew(const std::filesystem::path &file, bool ownerOnly)
{
    // Windows has no group or other bits: only the read-only flag, which neither case sets.
    (void)ownerOnly;
    // _O_EXCL makes the call fail when the file already exists, so no file is overwritten;
    // _O_BINARY keeps line ends unchanged.
    const int descriptor = _wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        return nullptr;
    std::FILE *stream = _fdopen(descriptor, "wb");
    // When no stream can be made, the descriptor is closed here, so it does not outlive the failed
    // call.
    if (stream == nullptr)
        _close(descriptor);
    return stream;
}

bool SyncToDisk(std::FILE *file)
{
    return _commit(_fileno(file)) == 0;
}

bool IsWritable(const std::filesystem::path &file)
{
    // Mode 2 asks _waccess about write permission only.
    return _waccess(file.c_str(), 2) == 0;
}

bool ReplaceWith(const std::filesystem::path &from, const std::filesystem::path &target)
{
    if (MoveFileExW(from.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    // MoveFileExW sets no errno, so an access denial becomes EACCES and any other failure becomes
    // EIO, which gives LastFailure() a sentence to show.
    errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return false;
}

#else

std::FILE *OpenForReading(const std::filesystem::path &file)
{
    return std::fopen(file.c_str(), "rb");
}

std::FILE *CreateNew(const std::filesystem::path &file, bool ownerOnly)
{
    // O_EXCL makes creation fail on an existing file, and O_CLOEXEC keeps the descriptor from
    // started programs. Mode 0600 leaves the file to its owner; 0666 lets the umask decide.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
    if (descriptor < 0)
        return nullptr;
    std::FILE *stream = ::fdopen(descriptor, "wb");
    if (stream == nullptr)
        ::close(descriptor);
    return stream;
}

bool SyncToDisk(std::FILE *file)
{
    return ::fsync(::fileno(file)) == 0;
}

bool IsWritable(const std::filesystem::path &file)
{
    return ::access(file.c_str(), W_OK) == 0;
}

bool ReplaceWith(const std::filesystem::path &from, const std::filesystem::path &target)
{
    // On POSIX, rename replaces an existing target in one step.
    return std::rename(from.c_str(), target.c_str()) == 0;
}

#endif

} // namespace vornik::formats::native
