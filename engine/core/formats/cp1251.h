#pragma once

#include <optional>
#include <string>
#include <string_view>

// The code page of every file the editor and the game share: Windows-1251, one byte a character.
namespace vornik::formats {

// The character of one byte. Every byte has exactly one, the undefined 0x98 included (it stands
// for U+0098), so reading never fails and a read file is written back unchanged.
char32_t Cp1251Character(unsigned char byte);
// The byte of one character, or nothing when the code page cannot hold it.
std::optional<unsigned char> Cp1251Byte(char32_t character);

// The Windows-1251 bytes of UTF-8 text. A character the code page cannot hold throws FormatError
// naming the first such character; nothing is ever silently turned into "?".
std::string EncodeCp1251(std::string_view utf8);
// The UTF-8 text of Windows-1251 bytes.
std::string DecodeCp1251(std::string_view bytes);

} // namespace vornik::formats
