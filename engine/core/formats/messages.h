#pragma once

#include <string>
#include <string_view>

// The texts of the file rules' failures, in UTF-8, formed here and nowhere else; the editor's
// messages give the same texts to Qt.
namespace vornik::formats::messages {

std::string notValidInteger(std::string_view text);   // "'%s' is not a valid integer value"
std::string unableToWrite(std::string_view path);     // "Unable to write to %s"
std::string cannotOpenFile(std::string_view path, std::string_view reason);   // "Cannot open file "%s". %s"
std::string cannotCreateFile(std::string_view path, std::string_view reason); // "Cannot create file "%s". %s"
std::string lineTooLong();
std::string fileLoadError();
std::string invalidOutlineIndex();
// A character that Windows-1251 cannot hold, named with its code point.
std::string notInCodePage(char32_t codePoint);

} // namespace vornik::formats::messages
