#pragma once

#include "core/map/placed_object.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QSize>

#include <vector>

// The map file: Windows-1251 lines ended by CR LF. Line 1 the canvas width, line 2 its height,
// line 3 the number of placed objects minus one, then one line per object in list order:
// kind tag, space, x, space, y.
namespace vornik {

// Reads a map file's bytes line by line; CR LF, a lone CR and a lone LF each end a line. Lines
// past the end of the file read as empty.
class MapFileLines {
public:
    explicit MapFileLines(QByteArrayView bytes) : m_bytes(bytes) {}

    QByteArrayView next();
    // An upper bound of the lines still to come.
    qsizetype remainingBound() const { return m_bytes.size() - m_position; }
    // Every line of the file has been read; the next ones read as empty.
    bool atEnd() const { return m_position >= m_bytes.size(); }
    // The number, from 1, of the line next() gave last, and whether the file held it.
    qint64 lineNumber() const { return m_lineNumber; }
    bool lastWasInFile() const { return m_lastWasInFile; }

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    qint64 m_lineNumber = 0;
    bool m_lastWasInFile = false;
};

// The three fields of an object line: the text before the first space, the text between the
// first and the second space, and the text after the second space. A missing space leaves the
// fields after it empty.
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
