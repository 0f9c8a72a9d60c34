#pragma once

#include "core/map/placed_object.h"
#include "core/text/formats_bridge.h"

#include "engine/core/formats/map_file.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QSize>

#include <vector>

// The map file as the editor reads and writes it, by the rules of formats' map file.
namespace vornik {

// The whole file for the canvas size and the entries, followed by the object lines a load could
// not read, as they were (they count among the objects). A tag that Windows-1251 cannot hold throws.
QByteArray FormatMapFile(QSize canvasSize, const std::vector<PlacedObject> &entries,
                         const QByteArrayList &unreadLines = {});

} // namespace vornik
