#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8, the form of every text the file rules take and give.
namespace vornik::formats {

// Stands for a sequence that is not UTF-8.
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at `at`, moving `at` past it. A byte that starts no valid sequence
// gives the replacement character and moves one byte on. Surrogate code points written as three
// bytes are given as they are, so that the code page can name them.
char32_t NextCodePoint(std::string_view text, std::size_t &at);
void AppendUtf8(std::string &text, char32_t codePoint);

} // namespace vornik::formats
