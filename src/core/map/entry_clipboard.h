#pragma once

#include "core/map/placed_object.h"

#include <QString>

#include <memory>
#include <vector>

class QMimeData;

namespace vornik {

class MapDocument;

// Copied copies in the system clipboard: under a type of the program's own, and as text, one
// line per copy: kind tag, space, x, space, y, as in a map file.
std::unique_ptr<QMimeData> EntriesToMime(const MapDocument &map, const std::vector<int> &indexes);

struct CopiedEntry {
    QString tag;
    QPoint position;
};
// The copies the clipboard holds; none when it holds no copies.
std::vector<CopiedEntry> EntriesFromMime(const QMimeData &mime);

} // namespace vornik
