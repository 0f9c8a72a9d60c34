#include "fuzz_input.h"

#include "engine/core/formats/map_file.h"

#include <string>
#include <string_view>
#include <vector>

using namespace vornik;

namespace {

// A line of the map file's body as the readers take it: an object, or a line kept as it was.
struct BodyLine {
    std::string_view text;
    bool placesObject = false;
    std::string_view tag;
    formats::MapPoint position{};
};

BodyLine readBodyLine(std::string_view text)
{
    const formats::MapObjectLine line = formats::ParseObjectLine(text);
    fuzz::Check(line.text == text, "an object line keeps its whole text");
    if (!line.isRead())
        return {text, false, {}, {}};
    return {text, true, line.fields.tag, line.position()};
}

// Every line of the bytes, read as the map readers read them.
std::vector<std::string_view> linesOf(std::string_view bytes)
{
    formats::MapFileLines lines(bytes);
    std::vector<std::string_view> read;
    while (!lines.atEnd()) {
        const std::size_t bound = lines.remainingBound();
        read.push_back(lines.next());
        fuzz::Check(lines.lastWasInFile(), "a line read before the end is in the file");
        fuzz::Check(lines.remainingBound() < bound, "each line read moves on");
        fuzz::Check(read.back().find_first_of("\r\n") == std::string_view::npos, "a line holds no line end");
    }
    fuzz::Check(lines.lineNumber() == std::int64_t(read.size()), "the lines are numbered from 1");
    fuzz::Check(lines.next().empty() && !lines.lastWasInFile(), "a line past the end reads empty");
    return read;
}

int sizeOf(const formats::MapNumberLine &line)
{
    return line.value.value_or(0);
}

} // namespace

// The map file's lines as every reader splits and parses them (the editor, the checks and the game
// all read through these rules), without the files and the editor around them: the header and the
// body are written back by the writer the editor saves with, and the written bytes read as the
// same sizes, objects and kept lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string_view> lines = linesOf(bytes);

    formats::MapFileLines reader(bytes);
    const formats::MapHeader header = formats::ReadMapHeader(reader);
    std::vector<BodyLine> body;
    while (!reader.atEnd())
        body.push_back(readBodyLine(reader.next()));
    fuzz::Check(lines.size() <= std::size_t(formats::kMapHeaderLines) || body.size() == lines.size() - formats::kMapHeaderLines,
                "the body is every line after the header");

    formats::MapFileWriter writer(sizeOf(header.width), sizeOf(header.height), std::int64_t(body.size()));
    for (const BodyLine &line : body) {
        if (line.placesObject)
            writer.addObject(line.tag, line.position);
        else
            writer.addKeptLine(line.text);
    }

    formats::MapFileLines written(writer.bytes());
    const formats::MapHeader writtenHeader = formats::ReadMapHeader(written);
    fuzz::Check(writtenHeader.width.value == sizeOf(header.width) && writtenHeader.height.value == sizeOf(header.height),
                "the written sizes read back");
    fuzz::Check(writtenHeader.objectLines() == std::int64_t(body.size()), "the written count announces every body line");
    for (const BodyLine &line : body) {
        const BodyLine again = readBodyLine(written.next());
        fuzz::Check(again.placesObject == line.placesObject, "a written line places an object as it did");
        if (line.placesObject)
            fuzz::Check(again.tag == line.tag && again.position == line.position, "a written object reads back");
        else
            fuzz::Check(again.text == line.text, "a kept line is written back as it was");
    }
    fuzz::Check(written.atEnd(), "nothing is written after the body");
    return 0;
}
