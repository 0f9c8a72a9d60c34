#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vornik::formats {

// Whole numbers as the editor's fields and map files take them: an optional sign, then either
// decimal digits, or "$" or "0x" followed by hexadecimal digits. Decimal values must fit 32 bits;
// hexadecimal ones may use all 32 bits and wrap to negative ("$FFFFFFFF" is -1). Nothing else is a
// number: no spaces, no empty text.
std::optional<int> TryParseInteger(std::string_view text);

// The value of ASCII digits of the base (10 or 16, either letter case), or nothing for no digits,
// any other character, or a value past the limit.
std::optional<std::uint64_t> DigitsValue(std::string_view digits, int base, std::uint64_t limit);

// The number of the UTF-8 text; anything else throws FormatError "'text' is not a valid integer value".
int ParseInteger(std::string_view text);

} // namespace vornik::formats
