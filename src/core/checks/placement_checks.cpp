/*
 * Placement checks on each checked map: copies parked off the map or outside its canvas, and
 * repeated copies of one object on one point.
 */
#include "core/checks/placement_checks.h"

#include "core/checks/check_texts.h"
#include "core/map/placed_object.h"

#include <QHash>
#include <QRect>

namespace vornik {

void OffMapCheck::run(CheckRun &run, Problems &problems) const
{
    run.forEachCheckedMap([&](const MapSnapshot &map, int) {
        // The rectangle covers 0 to size minus one, so on a 100 by 100 map a copy at x 100 is
        // outside.
        const QRect canvas(QPoint(0, 0), map.canvasSize);
        for (const MapCopy &copy : map.copies) {
            if (copy.position == kOffMapPosition)
                problems.push_back(CheckRun::atCopy(Severity::Warning, map, copy, check_texts::parkedOffMap()));
            else if (!canvas.contains(copy.position))
                problems.push_back(
                    CheckRun::atCopy(Severity::Warning, map, copy, check_texts::outsideMap(map.canvasSize)));
        }
    });
}

void SamePointCheck::run(CheckRun &run, Problems &problems) const
{
    run.forEachCheckedMap([&](const MapSnapshot &map, int) {
        QHash<QString, QSet<quint64>> taken;
        taken.reserve(64);
        for (const MapCopy &copy : map.copies) {
            if (copy.position == kOffMapPosition)
                continue;
            // Packs x into the high 32 bits and y into the low ones. Casting through quint32 keeps
            // a negative y from spreading its sign over x.
            const quint64 point = (quint64(quint32(copy.position.x())) << 32) | quint32(copy.position.y());
            QSet<quint64> &points = taken[copy.tag];
            if (points.contains(point))
                problems.push_back(CheckRun::atCopy(Severity::Warning, map, copy, check_texts::samePoint()));
            else
                points.insert(point);
        }
    });
}

} // namespace vornik
