/*
 * Splits Windows-1251 INI bytes into classified lines and finds a section's key among them. The
 * names stay as views into the bytes and are decoded only to compare them with the UTF-8 names
 * asked for.
 */
#include "engine/core/formats/ini_lines.h"

#include "engine/core/formats/cp1251.h"
#include "engine/core/formats/text_case.h"

namespace vornik::formats {

namespace {

// Only the plain blanks count: a no-break space (0xA0 in Windows-1251) belongs to the text.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether the name of a line (code page bytes) is the UTF-8 name.
bool sameName(std::string_view lineName, std::string_view name)
{
    return SameIgnoringCase(DecodeCp1251(lineName), name);
}

IniLine parseLine(std::string_view bytes, const LineSpan &span)
{
    IniLine line;
    line.span = span;
    // Blanks around the whole line are dropped first, so "  [a]" is a header and "  ;x" is a
    // comment.
    const std::string_view content = trimmed(bytes.substr(span.start, span.length));
    if (content.starts_with('[')) {
        const std::size_t close = content.rfind(']');
        line.kind = IniLineKind::Section;
        // The name runs up to the last "]": "[ Map ]x" gives "Map", and "[Map" also gives "Map".
        line.name = trimmed(close != std::string_view::npos && close > 0 ? content.substr(1, close - 1) : content.substr(1));
        return line;
    }
    if (content.starts_with(';'))
        return line;
    // Only the first "=" splits the line: "a=b=c" is key "a" with value "b=c".
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
        return line;
    line.kind = IniLineKind::Key;
    line.name = trimmed(content.substr(0, equals));
    line.value = trimmed(content.substr(equals + 1));
    return line;
}

} // namespace

std::vector<IniLine> ParseIniLines(std::string_view bytes)
{
    std::vector<IniLine> lines;
    for (const LineSpan &span : SplitLineSpans(bytes))
        lines.push_back(parseLine(bytes, span));
    return lines;
}

IniPlace FindIniPlace(const std::vector<IniLine> &lines, std::string_view section, std::string_view key)
{
    IniPlace place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const IniLine &line = lines[i];
        const auto index = static_cast<std::ptrdiff_t>(i);
        if (line.kind == IniLineKind::Section) {
            // The next header after the found section ends the search, so a later section with the
            // same name is never looked at.
            if (place.section >= 0)
                break;
            if (sameName(line.name, section))
                place.section = place.lastKey = index;
        } else if (line.kind == IniLineKind::Key && place.section >= 0) {
            // lastKey keeps moving past the matched key to the section's last key line, which is
            // where a new key would go.
            place.lastKey = index;
            if (place.key < 0 && sameName(line.name, key))
                place.key = index;
        }
    }
    return place;
}

std::string_view UnquotedIniValue(std::string_view value)
{
    // Both ends must hold the same quote character, so a value opened with one kind and closed
    // with the other keeps its quotes, and a single quote alone is too short to strip.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace vornik::formats
