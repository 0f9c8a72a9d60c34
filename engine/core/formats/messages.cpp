/*
 * Builds each failure text by joining fixed words with the given path, text, reason or code point.
 * Every call returns a new string with no line end.
 */
#include "engine/core/formats/messages.h"

#include "engine/core/formats/utf8.h"

#include <cstdio>

namespace vornik::formats::messages {

std::string notValidInteger(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

std::string unableToWrite(std::string_view path)
{
    return "Unable to write to " + std::string(path);
}

std::string cannotOpenFile(std::string_view path, std::string_view reason)
{
    return "Cannot open file \"" + std::string(path) + "\". " + std::string(reason);
}

std::string cannotCreateFile(std::string_view path, std::string_view reason)
{
    return "Cannot create file \"" + std::string(path) + "\". " + std::string(reason);
}

std::string lineTooLong()
{
    return "Line too long";
}

std::string fileLoadError()
{
    return "File load error";
}

std::string invalidOutlineIndex()
{
    return "Invalid outline index";
}

std::string notInCodePage(char32_t codePoint)
{
    char code[16];
    // %04X gives at least four upper-case hex digits, so U+00E9 and U+1F600 both print in full;
    // sixteen bytes hold any char32_t value.
    std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(codePoint));
    // Half of a surrogate pair is no character of its own: it shows as the replacement character.
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    std::string character;
    // The character is encoded as UTF-8, so it sits inside the UTF-8 message beside its code.
    AppendUtf8(character, surrogate ? kReplacementCharacter : codePoint);
    return "Символ «" + character + "» (U+" + code + ") нельзя записать в кодировке Windows-1251.";
}

} // namespace vornik::formats::messages
