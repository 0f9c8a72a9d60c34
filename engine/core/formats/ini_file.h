#pragma once

#include "engine/core/formats/replacing_write.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vornik::formats {

// An INI file read and written by the Windows private-profile rules: names compared without
// regard to case, the first matching section and key win, a write replaces one value in place and
// keeps every other byte of the file. Every call goes to the file itself; nothing is cached.
// Names and values are UTF-8; the file is Windows-1251.
class IniFile {
public:
    explicit IniFile(std::filesystem::path file, WriteFault *fault = nullptr);

    const std::filesystem::path &file() const { return m_file; }

    // A missing file, section or key gives the default. Values are read up to 2047 characters.
    std::string readString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    // Decimal with an optional sign, or "0x" hexadecimal; any other text gives the default.
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;

    // Throws FormatError "Unable to write to <file>" when the system refuses the write, and the
    // code page's error for a name or value it cannot hold (then nothing is written).
    void writeString(std::string_view section, std::string_view key, std::string_view value) const;
    void writeInteger(std::string_view section, std::string_view key, int value) const;

private:
    std::filesystem::path m_file;
    WriteFault *m_fault;
};

} // namespace vornik::formats
