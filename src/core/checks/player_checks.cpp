/*
 * Checks of the player start on each checked map. Both take the first placed player copy in map
 * order as the one that plays. PlayerCountCheck reports when it is absent or has extras, and
 * PlayerInsideBlockCheck tests its body against walls and doors.
 */
#include "core/checks/player_checks.h"

#include "core/checks/check_texts.h"
#include "core/catalogue/kind_tag.h"
#include "core/catalogue/kinds.h"
#include "core/map/placed_object.h"

#include <QRect>

namespace vornik {

namespace {

bool plays(const MapCopy &copy)
{
    return copy.position != kOffMapPosition;
}

const MapCopy *firstPlayer(const MapSnapshot &map)
{
    for (const MapCopy &copy : map.copies)
        if (plays(copy) && KindOfTag(copy.tag) == kinds::kPlayer)
            return &copy;
    return nullptr;
}

} // namespace

void PlayerCountCheck::run(CheckRun &run, Problems &problems) const
{
    run.forEachCheckedMap([&](const MapSnapshot &map, int) {
        const MapCopy *first = firstPlayer(map);
        if (first == nullptr) {
            // A launch from a pointed spot places the player itself.
            if (run.input.scope.startPoint)
                problems.push_back({Severity::Warning, map.name, {}, {}, check_texts::noPlayerFromPoint()});
            else
                problems.push_back({Severity::Blocking, map.name, {}, {}, check_texts::noPlayer()});
            return;
        }
        // Copies are compared by address, so only the copy found first is spared; another player
        // on the same point is still an extra.
        for (const MapCopy &copy : map.copies)
            if (&copy != first && plays(copy) && KindOfTag(copy.tag) == kinds::kPlayer)
                problems.push_back(CheckRun::atCopy(Severity::Error, map, copy, check_texts::extraPlayer()));
    });
}

void PlayerInsideBlockCheck::run(CheckRun &run, Problems &problems) const
{
    run.forEachCheckedMap([&](const MapSnapshot &map, int) {
        const MapCopy *player = firstPlayer(map);
        const std::optional<QPoint> &start = run.input.scope.startPoint;
        if (player == nullptr && !start)
            return;
        // The player's mask gives the body size; with no player copy and only a start point, 32 by
        // 32 is used.
        const QSize size = player != nullptr ? run.objects.of(player->tag).footprint : QSize(kDefaultFootprint, kDefaultFootprint);
        // A start point, when given, replaces the copy's position; the size stays the player's
        // either way.
        const QRect body(start.value_or(player != nullptr ? player->position : QPoint()), size);
        for (const MapCopy &copy : map.copies) {
            if (!plays(copy))
                continue;
            const QString kind = KindOfTag(copy.tag);
            if (kind != kinds::kWall && kind != kinds::kDoor)
                continue;
            const ObjectFacts &block = run.objects.of(copy.tag);
            // Unusable blocks are skipped, since their footprint is only the default.
            if (!block.unusable.isEmpty() || !body.intersects(QRect(copy.position, block.footprint)))
                continue;
            // The problem sits at the player copy unless a start point was given; then it sits at
            // that point with an empty tag.
            const MapCopy at = player != nullptr && !start ? *player : MapCopy{QString(), body.topLeft()};
            problems.push_back(CheckRun::atCopy(Severity::Error, map, at, check_texts::playerInside(copy.tag)));
            // Only the first block hit is reported for each map.
            return;
        }
    });
}

} // namespace vornik
