#pragma once

#include <string_view>

// Names compared without regard to letter case, as INI names and tree list lines are.
namespace vornik::formats {

// The character every letter case of it folds to. Covers every letter of Windows-1251 (Latin,
// Russian and the other Cyrillic ones) and Latin-1; other characters stand for themselves.
char32_t FoldCase(char32_t character);
// Whether two UTF-8 texts differ in nothing but letter case.
bool SameIgnoringCase(std::string_view a, std::string_view b);

} // namespace vornik::formats
