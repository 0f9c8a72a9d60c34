/*
 * Level-wide checks over the maps in list order: door levels against the best card placed so far,
 * and each checked map's zones. Both walk copies of one kind through forEachOfKind. It skips
 * parked copies and copies whose facts mark them unusable, and it fills the object facts cache as
 * it goes.
 */
#include "core/checks/level_checks.h"

#include "core/checks/check_texts.h"
#include "core/catalogue/kind_tag.h"
#include "core/catalogue/kinds.h"
#include "core/map/placed_object.h"

#include <algorithm>

namespace vornik {

namespace {

// The copies of one kind on the map that the game places.
template <typename Visit>
void forEachOfKind(const MapSnapshot &map, const QString &kind, CheckRun &run, Visit visit)
{
    for (const MapCopy &copy : map.copies) {
        if (copy.position == kOffMapPosition || KindOfTag(copy.tag) != kind)
            continue;
        // Facts are asked for only after the kind matches, so objects of other kinds are not read
        // here.
        const ObjectFacts &facts = run.objects.of(copy.tag);
        if (facts.unusable.isEmpty())
            visit(copy, facts);
    }
}

} // namespace

void DoorCardCheck::run(CheckRun &run, Problems &problems) const
{
    // The maps come in level order: the best card of the maps up to each one.
    int bestCard = 0;
    for (int index = 0; index < int(run.input.maps.size()); ++index) {
        const MapSnapshot &map = run.input.maps[index];
        // Cards are counted on every map, checked or not, and before that map's doors. A card on
        // an earlier unchecked map still opens a door on a later checked one, and a card on the
        // door's own map also counts.
        forEachOfKind(map, kinds::kCard, run,
                      [&](const MapCopy &, const ObjectFacts &card) { bestCard = std::max(bestCard, card.level); });
        if (!run.input.isChecked(index))
            continue;
        forEachOfKind(map, kinds::kDoor, run, [&](const MapCopy &copy, const ObjectFacts &door) {
            if (door.level > bestCard)
                problems.push_back(CheckRun::atCopy(Severity::Error, map, copy, check_texts::doorWithoutCard(door.level)));
        });
    }
}

void ZoneCheck::run(CheckRun &run, Problems &problems) const
{
    run.forEachCheckedMap([&](const MapSnapshot &map, int) {
        const MapCopy *firstZone = nullptr;
        bool wins = false;
        forEachOfKind(map, kinds::kZone, run, [&](const MapCopy &copy, const ObjectFacts &zone) {
            if (firstZone == nullptr)
                firstZone = &copy;
            wins = wins || zone.winsGame;
        });
        if (firstZone == nullptr)
            problems.push_back({Severity::Error, map.name, {}, {}, check_texts::noZone()});
        else if (!wins && map.level > 0 && map.level == run.input.listedMaps)
            problems.push_back(CheckRun::atCopy(Severity::Warning, map, *firstZone, check_texts::lastZoneNotWinning()));
    });
}

} // namespace vornik
