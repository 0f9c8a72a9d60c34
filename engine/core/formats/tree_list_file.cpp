#include "engine/core/formats/tree_list.h"

#include "engine/core/formats/cp1251.h"
#include "engine/core/formats/file_bytes.h"
#include "engine/core/formats/format_error.h"
#include "engine/core/formats/messages.h"

namespace vornik::formats {

namespace {

// Lines are read through a buffer of this size: a line, with the byte that ends it, must fit.
constexpr std::size_t kReadBuffer = 4096;
constexpr char kEndOfData = '\x1A';

// Calls appendLine with each line of the bytes, without its CR and the one LF after it.
// endMarked tells that the data was cut at the end-of-data byte, which then ends the last line.
template<typename AppendLine>
void forEachLine(std::string_view data, bool endMarked, AppendLine appendLine)
{
    std::size_t start = 0;
    while (start < data.size()) {
        const std::size_t cr = data.find('\r', start);
        const std::size_t end = cr != std::string_view::npos ? cr : data.size();
        const bool hasEndByte = cr != std::string_view::npos || endMarked;
        if (end - start + (hasEndByte ? 1 : 0) > kReadBuffer)
            throw FormatError(messages::lineTooLong());
        appendLine(data.substr(start, end - start));
        if (cr == std::string_view::npos)
            return;
        start = cr + 1;
        if (start < data.size() && data[start] == '\n')
            ++start;
    }
}

} // namespace

void TreeList::load(const std::filesystem::path &file)
{
    std::string bytes = ReadFileBytes(file);
    const std::size_t endOfData = bytes.find(kEndOfData);
    if (endOfData != std::string::npos)
        bytes.resize(endOfData);

    m_nodes.clear();
    const auto selectFirst = [this] { m_selected = m_nodes.empty() ? 0 : 1; };
    int baseIndent = 0;
    try {
        // Line lengths count the file's bytes, so the lines are split before they are decoded.
        forEachLine(bytes, endOfData != std::string::npos,
                    [&](std::string_view line) { appendIndentedLine(DecodeCp1251(line), baseIndent); });
    } catch (const FormatError &) {
        // The lines read before the bad one stay.
        selectFirst();
        throw;
    }
    selectFirst();
}

std::string TreeList::fileBytes() const
{
    std::string data;
    for (const Node &n : m_nodes) {
        data += lineOf(n);
        data += "\r\n";
    }
    return EncodeCp1251(data);
}

void TreeList::save(const std::filesystem::path &file, WriteFault *fault) const
{
    WriteFileBytes(file, fileBytes(), fault);
}

} // namespace vornik::formats
