/*
 * Finds and deletes the sound files of a slot by trying each extension of one fixed order on a
 * base path. FindSoundFile and DeleteSoundFiles both walk SoundExtensionOrder, so they look at the
 * same set of names.
 */
#include "engine/core/formats/sound_files.h"

#include "engine/core/formats/path_text.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace vornik::formats {

namespace {

// True for anything that exists at the path, a folder included; a filesystem error reads as false.
bool isFile(const std::string &path)
{
    std::error_code error;
    return std::filesystem::exists(PathFromUtf8(path), error);
}

} // namespace

std::span<const std::string_view> SoundExtensionOrder()
{
    static constexpr std::array<std::string_view, 6> order = {"mp3", "mid", "midi", "wav", "wave", "wma"};
    return order;
}

std::string SoundFilePath(std::string_view basePath, std::string_view extension)
{
    return std::string(basePath) + '.' + std::string(extension);
}

std::string FindSoundFile(std::string_view basePath)
{
    std::string found;
    for (const std::string_view extension : SoundExtensionOrder()) {
        std::string path = SoundFilePath(basePath, extension);
        // There is no break: the loop goes on, so with both "x.mp3" and "x.wav" present the later
        // "x.wav" is returned.
        if (isFile(path))
            found = std::move(path);
    }
    return found;
}

void DeleteSoundFiles(std::string_view basePath, std::string_view kept)
{
    for (const std::string_view extension : SoundExtensionOrder()) {
        const std::string path = SoundFilePath(basePath, extension);
        std::error_code ignored;
        // A folder of that name is no sound: it stays.
        if (path != kept && isFile(path) && !std::filesystem::is_directory(PathFromUtf8(path), ignored))
            std::filesystem::remove(PathFromUtf8(path), ignored);
    }
}

std::string_view ExtensionOf(std::string_view path)
{
    // The last dot wins: "a.b.wav" gives "wav", and "noext" gives the whole text back.
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? path : path.substr(dot + 1);
}

} // namespace vornik::formats
