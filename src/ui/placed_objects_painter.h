#pragma once

#include "core/map/map_document.h"
#include "core/map/view_transform.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <memory>
#include <unordered_map>

class QPainter;

namespace vornik {

// Paints the placed objects of a screen area at a zoom. At 1:1 and above each icon is drawn with
// its pixels enlarged as they are (nearest), so the icon stays crisp. Below 1:1 each icon is
// reduced smoothly once per zoom and copied pixel by pixel into a picture of the area, which keeps
// a fitted view of a hundred thousand copies quick to draw.
class PlacedObjectsPainter {
public:
    // Fills the area with the background, then draws the copies over it in list order.
    void paint(QPainter &painter, const MapDocument &map, const ViewTransform &zoom, const QRect &screenArea,
               const QColor &background);

private:
    // The icon reduced smoothly for the zoom the painter last used, made once per icon and zoom.
    const QImage &reduced(const std::shared_ptr<const QImage> &icon);
    void paintReduced(QPainter &painter, const MapDocument &map, const QRect &screenArea, const QColor &background);
    void setZoom(const ViewTransform &zoom);

    struct Reduced {
        // Held, so that no other icon can be made at its address while its reduced copy is here.
        std::shared_ptr<const QImage> source;
        QImage picture;
    };

    ViewTransform m_zoom;
    std::unordered_map<const QImage *, Reduced> m_reduced;
    QImage m_area;   // the area's picture below 1:1, kept between paints
};

// The copies a map area shows, in list order. An area holding a good part of the canvas walks the
// list itself, cheaper than sorting what the spatial index finds when so much is found.
template <typename Visit>
void VisitEntriesIn(const MapDocument &map, const QRect &mapArea, Visit &&visit)
{
    constexpr qint64 kWalkFromPart = 8;   // an eighth of the canvas or more
    const QRect canvas(QPoint(0, 0), map.canvasSize());
    const QRect shown = mapArea.intersected(canvas);
    const qint64 canvasPixels = qint64(canvas.width()) * canvas.height();
    if (mapArea.contains(canvas) || qint64(shown.width()) * shown.height() * kWalkFromPart >= canvasPixels) {
        for (int index = 0; index < map.count(); ++index) {
            if (map.entry(index).area().intersects(mapArea))
                visit(index);
        }
        return;
    }
    for (int index : map.entriesIn(mapArea))
        visit(index);
}

} // namespace vornik
