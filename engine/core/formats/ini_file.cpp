/*
 * Each IniFile call reads the whole file afresh and splits it into lines with ParseIniLines, then
 * finds the section and key with FindIniPlace. A read decodes the value it finds. A write splices
 * one encoded line into the original bytes and writes all of them back.
 */
#include "engine/core/formats/ini_file.h"

#include "engine/core/formats/cp1251.h"
#include "engine/core/formats/file_bytes.h"
#include "engine/core/formats/format_error.h"
#include "engine/core/formats/ini_lines.h"
#include "engine/core/formats/integer_text.h"
#include "engine/core/formats/messages.h"
#include "engine/core/formats/path_text.h"

#include <cstdint>
#include <optional>

namespace vornik::formats {

namespace {

// The private-profile read buffer holds 2048 characters with the closing zero.
constexpr std::size_t kMaxValueLength = 2047;

constexpr std::string_view kCrLf = "\r\n";

// Decimal with an optional sign, or "0x" hexadecimal up to 32 bits (0xFFFFFFFF is -1).
std::optional<int> parseInteger(std::string_view text)
{
    // This rule is narrower than TryParseInteger: there is no "$" and no sign before "0x".
    // "0xFFFFFFFF" gives -1, while "-0x1" is tried as decimal and fails.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const std::optional<std::uint64_t> value = DigitsValue(text.substr(2), 16, 0xFFFFFFFFu);
        return value ? std::optional<int>(static_cast<int>(static_cast<std::uint32_t>(*value))) : std::nullopt;
    }
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative || text.starts_with('+') ? text.substr(1) : text;
    // The negative limit lets "-2147483648" through as 2147483648, which is then negated in 64
    // bits; "2147483648" fails.
    const std::optional<std::uint64_t> value = DigitsValue(digits, 10, negative ? 2147483648u : 2147483647u);
    if (!value)
        return std::nullopt;
    return static_cast<int>(negative ? -static_cast<std::int64_t>(*value) : static_cast<std::int64_t>(*value));
}

} // namespace

IniFile::IniFile(std::filesystem::path file, WriteFault *fault)
    : m_file(std::move(file)), m_fault(fault)
{
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    const std::optional<std::string> bytes = TryReadFileBytes(m_file);
    if (!bytes)
        return std::string(defaultValue);
    const std::vector<IniLine> lines = ParseIniLines(*bytes);
    const IniPlace place = FindIniPlace(lines, section, key);
    if (place.key < 0)
        return std::string(defaultValue);
    // Windows-1251 is one byte a character, so cutting the bytes at 2047 cuts the characters at
    // 2047.
    return DecodeCp1251(UnquotedIniValue(lines[place.key].value).substr(0, kMaxValueLength));
}

int IniFile::readInteger(std::string_view section, std::string_view key, int defaultValue) const
{
    // With an empty default, a missing key parses as no number, so the integer default is used.
    return parseInteger(readString(section, key, std::string_view())).value_or(defaultValue);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) const
{
    std::optional<std::string> read = TryReadFileBytes(m_file);
    std::error_code ignored;
    // A missing file starts from empty bytes, but an existing file that cannot be read is never
    // overwritten.
    if (!read && std::filesystem::exists(m_file, ignored))
        throw FormatError(messages::unableToWrite(Utf8Of(m_file)));
    std::string bytes = read.value_or(std::string());

    const std::string keyValue = std::string(key) + '=' + std::string(value);
    const std::vector<IniLine> lines = ParseIniLines(bytes);
    const IniPlace place = FindIniPlace(lines, section, key);
    if (place.key >= 0) {
        const IniLine &line = lines[place.key];
        // The key keeps the spelling and case it has in the file.
        const std::string keyLine = std::string(line.name) + '=' + EncodeCp1251(value);
        bytes.replace(line.span.start, line.span.length, keyLine);
    } else if (place.section >= 0) {
        const LineSpan &after = lines[place.lastKey].span;
        const std::string keyLine = EncodeCp1251(keyValue) + std::string(kCrLf);
        // The new line goes after the section's last key, or after its header when it has none. If
        // that line ends with a break the new line follows it; otherwise a CRLF comes first so the
        // new line starts on its own.
        bytes.insert(after.end(), after.endLength > 0 ? keyLine : std::string(kCrLf) + keyLine);
    } else {
        const std::string header = EncodeCp1251("[" + std::string(section) + "]");
        const std::string added = header + std::string(kCrLf) + EncodeCp1251(keyValue) + std::string(kCrLf);
        // A new section is added at the end of the file, on a line of its own.
        if (!bytes.empty() && !bytes.ends_with('\r') && !bytes.ends_with('\n'))
            bytes += kCrLf;
        bytes += added;
    }

    // EncodeCp1251 errors are thrown above this block, so they reach the caller unchanged and
    // nothing is written; only a failed write becomes "Unable to write".
    try {
        WriteFileBytes(m_file, bytes, m_fault);
    } catch (const FormatError &) {
        throw FormatError(messages::unableToWrite(Utf8Of(m_file)));
    }
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) const
{
    writeString(section, key, std::to_string(value));
}

} // namespace vornik::formats
