#pragma once

#include "engine/core/formats/replacing_write.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Text files of the project: Windows-1251 on the disk, lines ended by CR LF; UTF-8 in memory.
// Every write replaces the file through one ReplacingWrite, so a failed write leaves the previous
// file whole. Failures throw FormatError.
namespace vornik::formats {

// The text of a file, its line ends (CR LF, a lone CR or a lone LF) turned into "\n".
std::string ReadTextFile(const std::filesystem::path &file);
// Writes the text with each of its line ends ("\n", and also CR LF or a lone CR) as CR LF and
// nothing added after the last line. A character outside the code page writes nothing.
void WriteTextFile(const std::filesystem::path &file, std::string_view text, WriteFault *fault = nullptr);

// The lines of a file (any of the three line ends ends a line; a final line end adds no line).
std::vector<std::string> ReadTextLines(const std::filesystem::path &file);
// Writes each line followed by CR LF.
void WriteTextLines(const std::filesystem::path &file, const std::vector<std::string> &lines, WriteFault *fault = nullptr);

} // namespace vornik::formats
