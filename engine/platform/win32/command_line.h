#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vornik::engine::win32 {

// The program's arguments in UTF-8, the program's own name first. The narrow argv main() gets is in
// the ANSI code page, which loses a Cyrillic project folder or file name on most machines.
std::vector<std::string> Utf8Arguments();

// The file this program was started from, whatever its name holds.
std::filesystem::path ProgramFile();

} // namespace vornik::engine::win32
