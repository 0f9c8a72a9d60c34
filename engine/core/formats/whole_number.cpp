/*
 * Parses a signed decimal whole number from UTF-8 text after trimming Unicode white space from
 * both ends. The sign is taken off by hand. The remaining digits go to DigitsValue with a limit
 * that depends on the sign, so each sign gets its own end of the 32-bit range.
 */
#include "engine/core/formats/whole_number.h"

#include "engine/core/formats/integer_text.h"
#include "engine/core/formats/utf8.h"

#include <cstdint>

namespace vornik::formats {

namespace {

bool isWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Walks the text code point by code point, keeping the start of the first non-space and the end of
// the last. Spaces inside the text therefore stay, and text that is empty or all spaces gives an
// empty view.
std::string_view trimmed(std::string_view text)
{
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (!isWhiteSpace(NextCodePoint(text, at))) {
            begin = std::min(begin, start);
            end = at;
        }
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

} // namespace

std::optional<int> WholeNumber(std::string_view text)
{
    std::string_view digits = trimmed(text);
    bool negative = false;
    if (digits.starts_with('+') || digits.starts_with('-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // The limit for a minus sign is one larger, so that -2147483648 fits. The value is negated in
    // 64 bits before it is narrowed, because negating that magnitude as an int would overflow.
    const std::optional<std::uint64_t> value = DigitsValue(digits, 10, negative ? 2147483648u : 2147483647u);
    if (!value)
        return std::nullopt;
    return static_cast<int>(negative ? -static_cast<std::int64_t>(*value) : static_cast<std::int64_t>(*value));
}

} // namespace vornik::formats
