/*
 * Parses whole numbers from text. DigitsValue turns a run of digits into a bounded unsigned value.
 * TryParseInteger adds the sign and the "$" or "0x" prefix on top of it, and ParseInteger turns a
 * failure into FormatError.
 */
#include "engine/core/formats/integer_text.h"

#include "engine/core/formats/format_error.h"
#include "engine/core/formats/messages.h"

#include <cstdint>

namespace vornik::formats {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::uint64_t> DigitsValue(std::string_view digits, int base, std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = hexDigit(c);
        // hexDigit also accepts letters, so it is the base check that rejects "a" in decimal.
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        // Checking after each digit keeps the value at most limit*base+15, which with the 32-bit
        // limits used here cannot overflow 64 bits.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

std::optional<int> TryParseInteger(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const bool hex = text.starts_with('$') || text.starts_with("0x") || text.starts_with("0X");
    if (hex) {
        text.remove_prefix(text.front() == '$' ? 1 : 2);
        const auto value = DigitsValue(text, 16, 0xFFFFFFFFu);
        if (!value)
            return std::nullopt;
        // A sign on a hexadecimal number wraps in 32 bits: "-$1" gives 0xFFFFFFFF, which is -1.
        const auto bits = static_cast<std::uint32_t>(negative ? 0u - *value : *value);
        return static_cast<int>(bits);
    }
    // The negative side allows one more: "-2147483648" fits, but "2147483648" does not.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto value = DigitsValue(text, 10, limit);
    if (!value)
        return std::nullopt;
    return negative ? static_cast<int>(-static_cast<std::int64_t>(*value)) : static_cast<int>(*value);
}

int ParseInteger(std::string_view text)
{
    const std::optional<int> value = TryParseInteger(text);
    if (!value)
        throw FormatError(messages::notValidInteger(text));
    return *value;
}

} // namespace vornik::formats
