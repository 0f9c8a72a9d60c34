/*
 * Decodes UTF-8 one code point at a time and encodes code points back into UTF-8. NextCodePoint
 * takes the sequence length and the value bits from the lead byte. It then checks that each
 * following byte is a continuation byte, and refuses overlong forms and values past 0x10FFFF.
 * Every failure moves on by one byte only, so a loop that calls it always makes progress. It reads
 * text[at] without a bounds check, so callers keep `at` below the text's size.
 */
#include "engine/core/formats/utf8.h"

namespace vornik::formats {

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

char32_t NextCodePoint(std::string_view text, std::size_t &at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        ++at;
        return kReplacementCharacter;
    }
    // A sequence cut short by the end of the text fails here. For example, lead 0xE2 with only one
    // byte after it leaves 2 bytes, which is fewer than 3.
    if (text.size() - at < static_cast<std::size_t>(length)) {
        ++at;
        return kReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) {
            ++at;
            return kReplacementCharacter;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    // Overlong forms fail here. For example, C0 80 builds the value 0, which is below the two-byte
    // least of 0x80.
    if (value < least || value > 0x10FFFF) {
        ++at;
        return kReplacementCharacter;
    }
    at += length;
    return value;
}

// The length follows the value's range, so 0xE9 gives C3 A9.
void AppendUtf8(std::string &text, char32_t codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace vornik::formats
