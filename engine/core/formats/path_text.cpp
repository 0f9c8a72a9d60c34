/*
 * Converts between UTF-8 text and paths through std::u8string, so the bytes are taken as UTF-8 and
 * not in the system's narrow code page.
 */
#include "engine/core/formats/path_text.h"

namespace vornik::formats {

std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    const std::u8string text(utf8.begin(), utf8.end());
    return std::filesystem::path(text);
}

std::string Utf8Of(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace vornik::formats
