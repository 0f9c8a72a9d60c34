#pragma once

#include "engine/core/formats/placed_object.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>
#include <limits>
#include <memory>

namespace vornik {

// An entry parked here is off the map: it stays in the list and in the file but is not read back.
inline constexpr QPoint kOffMapPosition{formats::kOffMapPosition.x, formats::kOffMapPosition.y};

// One copy of a catalogue object on the current map.
struct PlacedObject {
    QPoint position;   // the icon's top-left corner, in canvas pixels
    QString tag;       // "[" + kind + "]" + object name
    // The icon ready to paint (its transparent colour already cleared), shared by every copy of
    // the object; null when the icon file was missing: the entry then has no size.
    std::shared_ptr<const QImage> picture;

    QSize size() const { return picture ? picture->size() : QSize(0, 0); }
    // Where the icon covers the canvas. A map file may place an entry anywhere an int reaches, but
    // a rectangle's width is formed as right - left + 1: the area is cut to the smallest int + 1
    // and the largest int, so the entry can still be found, picked up and erased.
    QRect area() const
    {
        const QSize extent = size();
        const auto cut = [](qint64 coordinate) {
            return int(std::clamp<qint64>(coordinate, qint64(std::numeric_limits<int>::min()) + 1,
                                          std::numeric_limits<int>::max()));
        };
        return QRect(QPoint(cut(position.x()), cut(position.y())),
                     QPoint(cut(qint64(position.x()) + extent.width() - 1), cut(qint64(position.y()) + extent.height() - 1)));
    }
};

// An entry with its place in the list, as a change takes it out or puts it back.
struct IndexedEntry {
    int index;
    PlacedObject entry;
};

} // namespace vornik
