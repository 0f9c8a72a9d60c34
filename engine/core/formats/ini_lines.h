#pragma once

#include "engine/core/formats/line_spans.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The lines of an INI file as the private-profile rules see them.
namespace vornik::formats {

enum class IniLineKind {
    Other,   // blank, a ";" comment, or text without "=": never a key
    Section, // "[" name "]"; the "]" may be missing
    Key,     // name "=" value
};

struct IniLine {
    LineSpan span;
    IniLineKind kind = IniLineKind::Other;
    std::string_view name;  // section or key name, without the whitespace around it
    std::string_view value; // key value, without the whitespace around it, quotes still on
};

// The lines of the file's Windows-1251 bytes; the views point into the bytes, so a line's place
// in the file is its place in the bytes.
std::vector<IniLine> ParseIniLines(std::string_view bytes);

// Where a key of a section lies among the lines (indexes; -1 for none).
struct IniPlace {
    std::ptrdiff_t section = -1; // header of the first section with the name
    std::ptrdiff_t key = -1;     // first line of that section with the key
    std::ptrdiff_t lastKey = -1; // the section's last key line, or its header when it has no key
};

// The section and key are UTF-8; names are compared without regard to case, Cyrillic included.
IniPlace FindIniPlace(const std::vector<IniLine> &lines, std::string_view section, std::string_view key);

// A value as it is read: a matching pair of "…" or '…' around it is taken off.
std::string_view UnquotedIniValue(std::string_view value);

} // namespace vornik::formats
