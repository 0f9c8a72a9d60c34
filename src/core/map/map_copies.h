#pragma once

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace vornik {

class MapDocument;
struct EditorContext;

// The indexes, in list order, of the canvas's copies of the object with this kind tag, those
// parked off the map included.
std::vector<int> CopiesOf(const MapDocument &map, const QString &tag);
// Only those lying on the map: what "Найти на карте" selects and the status bar counts.
std::vector<int> CopiesOnMap(const MapDocument &map, const QString &tag);

// "Найти на карте": the copies on the map of the tree's selected object become the selection.
// Returns where the first of them lies; none when the map holds none or the line is no object.
std::optional<QPoint> FindOnMap(EditorContext &context);

} // namespace vornik
