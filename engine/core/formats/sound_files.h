#pragma once

#include <span>
#include <string>
#include <string_view>

// The sound files of a slot: a base path (folder and base name, UTF-8) followed by "." and one of
// the sound extensions.
namespace vornik::formats {

// The sound extensions, lower case, in the order of finding: a later one wins over an earlier.
std::span<const std::string_view> SoundExtensionOrder();

// Base path + "." + extension.
std::string SoundFilePath(std::string_view basePath, std::string_view extension);

// The last existing base path + "." + extension in the order; empty when none exists.
std::string FindSoundFile(std::string_view basePath);

// Deletes base path + "." + each extension of the order where such a file exists, but the one kept
// (none when it is empty). Failures are ignored: a sound that cannot be deleted simply stays.
void DeleteSoundFiles(std::string_view basePath, std::string_view kept = {});

// The text after the last "." of the path, case kept; the whole path when it has no dot.
std::string_view ExtensionOf(std::string_view path);

} // namespace vornik::formats
