/*
 * Splits text into line spans in one pass: it scans each line up to a CR or LF, then measures the
 * line end after it.
 */
#include "engine/core/formats/line_spans.h"

namespace vornik::formats {

std::vector<LineSpan> SplitLineSpans(std::string_view text)
{
    std::vector<LineSpan> spans;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        std::size_t endLength = 0;
        if (end < text.size())
            endLength = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
        spans.push_back({start, end - start, endLength});
        start = end + endLength;
    }
    return spans;
}

} // namespace vornik::formats
