/*
 * Reads and writes the map file's lines. MapFileLines walks the bytes one line at a time,
 * ReadMapHeader takes the first three lines as numbers, and ParseObjectLine splits each later line
 * into a tag and coordinates. MapFileWriter builds the same layout the other way: its constructor
 * writes the header, and addObject and addKeptLine each append one CR LF line after it, in list
 * order.
 */
#include "engine/core/formats/map_file.h"

#include "engine/core/formats/integer_text.h"

#include <algorithm>
#include <charconv>

namespace vornik::formats {

namespace {

constexpr char kSeparator = ' ';
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kTypicalLineLength = 32;

void appendNumber(std::string &out, int value)
{
    // to_chars writes no terminator, and sixteen bytes hold any 32-bit int with its sign.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void appendNumberLine(std::string &out, int value)
{
    appendNumber(out, value);
    out.append(kLineEnd);
}

} // namespace

std::string_view MapFileLines::next()
{
    const std::size_t start = m_position;
    ++m_lineNumber;
    // This is set before the position moves, so a read past the end still counts a line number but
    // reports that the file did not hold it.
    m_lastWasInFile = !atEnd();
    std::size_t end = start;
    while (end < m_bytes.size() && m_bytes[end] != '\r' && m_bytes[end] != '\n')
        ++end;
    // A CR followed by an LF takes both bytes; any other line end takes one. min keeps the
    // position at the size for a last line without a line end, and for reads past the end, where
    // start equals the size and the line reads empty.
    const bool crLf = end + 1 < m_bytes.size() && m_bytes[end] == '\r' && m_bytes[end + 1] == '\n';
    m_position = std::min(m_bytes.size(), end + (crLf ? 2 : 1));
    return m_bytes.substr(start, end - start);
}

MapNumberLine ParseMapNumber(std::string_view line)
{
    return {line, TryParseInteger(line)};
}

std::optional<std::int64_t> MapHeader::objectLines() const
{
    if (count.isEmpty())
        return 0;
    if (!count.value)
        return std::nullopt;
    // The count is widened to 64 bits before 1 is added, so INT_MAX cannot overflow. A count of -1
    // gives 0 lines, 4 gives 5, and -5 gives 0 rather than a negative number.
    return std::max<std::int64_t>(0, std::int64_t(*count.value) + 1);
}

MapHeader ReadMapHeader(MapFileLines &lines)
{
    MapHeader header;
    // The three header lines are read in this order, from the first line of the file.
    header.width = ParseMapNumber(lines.next());
    header.height = ParseMapNumber(lines.next());
    header.count = ParseMapNumber(lines.next());
    return header;
}

MapObjectFields SplitObjectLine(std::string_view line)
{
    MapObjectFields fields;
    // Only the first two spaces split the line, so y keeps any later spaces: "W 3 4 5" gives y "4
    // 5".
    const std::size_t first = line.find(kSeparator);
    if (first == std::string_view::npos) {
        fields.tag = line;
        return fields;
    }
    fields.tag = line.substr(0, first);
    const std::string_view rest = line.substr(first + 1);
    const std::size_t second = rest.find(kSeparator);
    if (second == std::string_view::npos) {
        fields.x = rest;
        return fields;
    }
    fields.x = rest.substr(0, second);
    fields.y = rest.substr(second + 1);
    return fields;
}

MapObjectLine ParseObjectLine(std::string_view line)
{
    MapObjectLine parsed;
    parsed.text = line;
    parsed.fields = SplitObjectLine(line);
    parsed.x = TryParseInteger(parsed.fields.x);
    parsed.y = TryParseInteger(parsed.fields.y);
    return parsed;
}

MapFileWriter::MapFileWriter(int width, int height, std::int64_t objectLines)
{
    // Reserves room for the header plus the object lines at a typical length; a negative count
    // reserves room for the header alone.
    m_bytes.reserve(std::size_t(std::max<std::int64_t>(objectLines, 0) + kMapHeaderLines) * kTypicalLineLength);
    appendNumberLine(m_bytes, width);
    appendNumberLine(m_bytes, height);
    // Writes the count minus one, so 0 object lines writes -1, which objectLines() reads back as
    // 0.
    appendNumberLine(m_bytes, static_cast<int>(objectLines) - 1);
}

void MapFileWriter::addObject(std::string_view tagBytes, MapPoint position)
{
    m_bytes.append(tagBytes);
    m_bytes += kSeparator;
    appendNumber(m_bytes, position.x);
    m_bytes += kSeparator;
    appendNumberLine(m_bytes, position.y);
}

void MapFileWriter::addKeptLine(std::string_view line)
{
    m_bytes.append(line);
    m_bytes.append(kLineEnd);
}

} // namespace vornik::formats
