#pragma once

#include "engine/core/formats/placed_object.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The map file: Windows-1251 lines ended by CR LF. Line 1 the canvas width, line 2 its height,
// line 3 the number of placed objects minus one, then one line per object in list order:
// kind tag, space, x, space, y. Every reader of map files (the editor's load, the checks, the
// removal of an object's copies, the game) reads them through the rules below, so that they all
// agree on which lines are objects and which cannot be read; each decides what a bad line means.
namespace vornik::formats {

inline constexpr int kMapHeaderLines = 3;

// Reads a map file's bytes line by line; CR LF, a lone CR and a lone LF each end a line. Lines
// past the end of the file read as empty.
class MapFileLines {
public:
    explicit MapFileLines(std::string_view bytes) : m_bytes(bytes) {}

    std::string_view next();
    // An upper bound of the lines still to come.
    std::size_t remainingBound() const { return m_bytes.size() - m_position; }
    // Every line of the file has been read; the next ones read as empty.
    bool atEnd() const { return m_position >= m_bytes.size(); }
    // The number, from 1, of the line next() gave last, and whether the file held it.
    std::int64_t lineNumber() const { return m_lineNumber; }
    bool lastWasInFile() const { return m_lastWasInFile; }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
    std::int64_t m_lineNumber = 0;
    bool m_lastWasInFile = false;
};

// A number line of the header: its text and the whole number it holds (as the editor's fields take
// them: sign, decimal, "$" or "0x" hexadecimal); none when the line is empty or holds other text.
struct MapNumberLine {
    std::string_view text;
    std::optional<int> value;

    bool isEmpty() const { return text.empty(); }
    // Text that is no number; an empty line is not bad, it is left out.
    bool isBad() const { return !text.empty() && !value; }
};
MapNumberLine ParseMapNumber(std::string_view line);

// The three header lines.
struct MapHeader {
    MapNumberLine width;
    MapNumberLine height;
    MapNumberLine count;

    // The object lines the count announces: the count + 1, none when that is below 1 or the count
    // line is empty; nothing when the count line holds other text (a reader then cannot tell where
    // the objects end).
    std::optional<std::int64_t> objectLines() const;
};
// Reads the header's three lines from the lines' start.
MapHeader ReadMapHeader(MapFileLines &lines);

// The three fields of an object line: the text before the first space, the text between the
// first and the second space, and the text after the second space. A missing space leaves the
// fields after it empty.
struct MapObjectFields {
    std::string_view tag;
    std::string_view x;
    std::string_view y;
};
MapObjectFields SplitObjectLine(std::string_view line);

// An object line as read: it places an object when the tag is not empty and both coordinates are
// whole numbers within int ("-032", "$20" and "0x20" are numbers too; spaces are not).
struct MapObjectLine {
    std::string_view text;     // the whole line, as the file holds it
    MapObjectFields fields;
    std::optional<int> x;
    std::optional<int> y;

    bool isRead() const { return !fields.tag.empty() && x && y; }
    // The place of a line that isRead().
    MapPoint position() const { return {*x, *y}; }
};
MapObjectLine ParseObjectLine(std::string_view line);

// Builds a map file's bytes: the header from the canvas size and the number of object lines, then
// the object lines in order, each ended by CR LF.
class MapFileWriter {
public:
    MapFileWriter(int width, int height, std::int64_t objectLines);

    // tagBytes: the tag in Windows-1251.
    void addObject(std::string_view tagBytes, MapPoint position);
    // A line a reader could not read, written back as it was.
    void addKeptLine(std::string_view line);

    const std::string &bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace vornik::formats
