#pragma once

#include <string>
#include <string_view>

namespace vornik::engine::win32 {

// Windows takes and gives text as UTF-16; the game's core keeps it as UTF-8.
std::wstring WideOf(std::string_view utf8);
std::string Utf8OfWide(std::wstring_view wide);

} // namespace vornik::engine::win32
