#pragma once

#include <optional>
#include <string_view>

namespace vornik::formats {

// A field that the settings file keeps as a whole number: an optional sign and decimal digits,
// white space around them allowed (what Unicode calls white space, as the editor's fields trim
// it), within the range of a 32-bit integer ("007" gives 7). Anything else, an empty text
// included, gives none. The text is UTF-8.
std::optional<int> WholeNumber(std::string_view text);

} // namespace vornik::formats
