/*
 * Checks a name meant for a file or folder and returns the first Russian reason it finds, or empty
 * text. StrayingNameFault covers separators, dot names and control characters. FileNameFault adds
 * the code-page and length tests.
 */
#include "engine/core/formats/file_name_rule.h"

#include "engine/core/formats/cp1251.h"
#include "engine/core/formats/format_error.h"
#include "engine/core/formats/utf8.h"

#include <algorithm>

namespace vornik::formats {

namespace {

bool isControl(char32_t character)
{
    // The control characters are C0 below 0x20, DEL, and the C1 range 0x80–0x9F, tested as decoded
    // code points.
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

bool hasControl(std::string_view name)
{
    // NextCodePoint moves at past each decoded character, so the loop walks code points, not
    // bytes.
    for (std::size_t at = 0; at < name.size();) {
        if (isControl(NextCodePoint(name, at)))
            return true;
    }
    return false;
}

std::string tooLongReason(std::string_view fileName)
{
    return "имя слишком длинное: «" + std::string(fileName) + "» заняло бы на диске " + std::to_string(fileName.size()) +
           " байт, а файловая система принимает в имени файла или папки не больше " +
           std::to_string(kLongestFileNameBytes) + ". Выберите имя короче.";
}

} // namespace

std::string StrayingNameFault(std::string_view name)
{
    const std::string quoted = "«" + std::string(name) + "»";
    if (name.find_first_of("/\\") != std::string_view::npos)
        return "в имени " + quoted + " есть «/» или «\\».";
    if (name == "." || name == "..")
        return "имя " + quoted + " нельзя дать файлу или папке.";
    if (hasControl(name))
        return "в имени " + quoted + " есть управляющий символ.";
    return {};
}

std::string FileNameFault(std::string_view name, std::span<const std::string> fileNames)
{
    std::string fault = StrayingNameFault(name);
    if (!fault.empty())
        return fault;
    try {
        EncodeCp1251(name);
    } catch (const FormatError &error) {
        return "имя «" + std::string(name) + "» нельзя сохранить. " + error.what();
    }
    // Length counts UTF-8 bytes, not code-page bytes: 128 Cyrillic letters take 128 bytes in
    // Windows-1251 but 256 in UTF-8, which is over the 255 limit.
    const auto tooLong = [](std::string_view fileName) { return fileName.size() > std::size_t(kLongestFileNameBytes); };
    if (fileNames.empty())
        return tooLong(name) ? tooLongReason(name) : std::string();
    // When file names are given, only they are measured and the name itself is not; the first one
    // that is too long is reported.
    const auto found = std::find_if(fileNames.begin(), fileNames.end(), [&](const std::string &file) { return tooLong(file); });
    return found == fileNames.end() ? std::string() : tooLongReason(*found);
}

} // namespace vornik::formats
