/*
 * Per-object checks over the copies on the checked maps. They ask whether each object is in the
 * object tree and usable, and which of its files are missing. Both skip parked copies and report
 * at the first placed copy of each tag.
 */
#include "core/checks/object_checks.h"

#include "core/checks/check_texts.h"
#include "core/map/placed_object.h"

#include <QSet>

namespace vornik {

void MissingObjectCheck::run(CheckRun &run, Problems &problems) const
{
    run.forEachCheckedMap([&](const MapSnapshot &map, int) {
        // The set is made anew for each map, so an object used on three maps gets lines on each of
        // them. ObjectFilesCheck's set spans all maps, so its files are reported only once.
        QSet<QString> seen;
        for (const MapCopy &copy : map.copies) {
            if (copy.position == kOffMapPosition || seen.contains(copy.tag))
                continue;
            seen.insert(copy.tag);
            if (!run.input.objectTags.contains(copy.tag))
                problems.push_back(CheckRun::atCopy(Severity::Error, map, copy, check_texts::notInObjectTree()));
            const QString unusable = run.objects.of(copy.tag).unusable;
            if (!unusable.isEmpty())
                problems.push_back(CheckRun::atCopy(Severity::Error, map, copy, unusable));
        }
    });
}

void ObjectFilesCheck::run(CheckRun &run, Problems &problems) const
{
    QSet<QString> seen;
    run.forEachCheckedMap([&](const MapSnapshot &map, int) {
        for (const MapCopy &copy : map.copies) {
            if (copy.position == kOffMapPosition || seen.contains(copy.tag))
                continue;
            seen.insert(copy.tag);
            for (const QString &file : run.objects.of(copy.tag).missingFiles)
                problems.push_back(CheckRun::atCopy(Severity::Error, map, copy, file));
        }
    });
}

} // namespace vornik
