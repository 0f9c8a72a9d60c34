#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vornik::formats {

// Where one line of a text lies: its bytes, then the line end after them.
struct LineSpan {
    std::size_t start = 0;
    std::size_t length = 0;    // without the line end
    std::size_t endLength = 0; // 2 for CR LF, 1 for a lone CR or LF, 0 for a last line without one

    std::size_t end() const { return start + length + endLength; }
};

// The lines of a text, in UTF-8 or in the code page alike: CR LF, a lone CR and a lone LF each
// end a line, and a line end at the very end of the text adds no empty line after it.
std::vector<LineSpan> SplitLineSpans(std::string_view text);

} // namespace vornik::formats
