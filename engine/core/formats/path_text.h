#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Paths are made from UTF-8 text and shown as UTF-8 text. On Windows a path is wide, so that
// Cyrillic folders open whatever the system's ANSI code page is.
namespace vornik::formats {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8Of(const std::filesystem::path &path);

} // namespace vornik::formats
