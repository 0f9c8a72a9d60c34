#pragma once

#include "core/map/placed_object.h"
#include "core/text/formats_bridge.h"

#include "engine/core/formats/map_file.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QSize>

#include <vector>

// The map file as the editor reads and writes it, by the rules of formats' map file.
namespace vornik {

// The map file's lines for the game's reader, by the rules of formats::MapFileLines.
class MapFileLines {
public:
    explicit MapFileLines(QByteArrayView bytes) : m_lines(std::string_view(bytes.data(), std::size_t(bytes.size()))) {}

    QByteArrayView next()
    {
        const std::string_view line = m_lines.next();
        return QByteArrayView(line.data(), qsizetype(line.size()));
    }
    qsizetype remainingBound() const { return qsizetype(m_lines.remainingBound()); }
    bool atEnd() const { return m_lines.atEnd(); }

private:
    formats::MapFileLines m_lines;
};

// The three fields of an object line, by formats::SplitObjectLine.
struct MapObjectLine {
    QByteArrayView tag;
    QByteArrayView x;
    QByteArrayView y;
};
MapObjectLine SplitObjectLine(QByteArrayView line);

// The whole file for the canvas size and the entries, followed by the object lines a load could
// not read, as they were (they count among the objects). A tag that Windows-1251 cannot hold throws.
QByteArray FormatMapFile(QSize canvasSize, const std::vector<PlacedObject> &entries,
                         const QByteArrayList &unreadLines = {});

} // namespace vornik
