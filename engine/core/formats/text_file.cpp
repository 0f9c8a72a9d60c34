/*
 * Converts between disk text (Windows-1251, CR LF) and memory text (UTF-8, "\n"). Reads decode
 * first and then normalise line ends; writes normalise first and then encode, and every write goes
 * through WriteFileBytes.
 */
#include "engine/core/formats/text_file.h"

#include "engine/core/formats/cp1251.h"
#include "engine/core/formats/file_bytes.h"
#include "engine/core/formats/line_spans.h"

namespace vornik::formats {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// The text with each of its line ends replaced by the given one.
std::string withLineEnds(std::string_view text, std::string_view lineEnd)
{
    std::string result;
    result.reserve(text.size());
    for (const LineSpan &span : SplitLineSpans(text)) {
        result += text.substr(span.start, span.length);
        // A last line with no line end gets none added, so "a\nb" writes as "a\r\nb" with nothing
        // after it.
        if (span.endLength > 0)
            result += lineEnd;
    }
    return result;
}

} // namespace

std::string ReadTextFile(const std::filesystem::path &file)
{
    return withLineEnds(DecodeCp1251(ReadFileBytes(file)), "\n");
}

void WriteTextFile(const std::filesystem::path &file, std::string_view text, WriteFault *fault)
{
    WriteFileBytes(file, EncodeCp1251(withLineEnds(text, kCrLf)), fault);
}

std::vector<std::string> ReadTextLines(const std::filesystem::path &file)
{
    const std::string data = DecodeCp1251(ReadFileBytes(file));
    std::vector<std::string> lines;
    for (const LineSpan &span : SplitLineSpans(data))
        lines.emplace_back(data.substr(span.start, span.length));
    return lines;
}

void WriteTextLines(const std::filesystem::path &file, const std::vector<std::string> &lines, WriteFault *fault)
{
    std::string data;
    for (const std::string &line : lines) {
        data += line;
        // Unlike WriteTextFile, every line gets CR LF, the last one too; an empty list writes an
        // empty file.
        data += kCrLf;
    }
    WriteFileBytes(file, EncodeCp1251(data), fault);
}

} // namespace vornik::formats
