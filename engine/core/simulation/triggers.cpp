/*
 * Fires map media and end zones. Audio and video objects start when their trigger condition holds,
 * and each spot's started flag makes that happen once. A repeating sound is not queued through
 * TickEvents; LoopingSounds reports it afresh on every call. Zones the player touches set the
 * map's outcome.
 */
#include "engine/core/simulation/triggers.h"

#include "engine/core/assets/object_definition.h"
#include "engine/core/simulation/hearing.h"
#include "engine/core/simulation/tick_events.h"
#include "engine/core/world/bodies.h"
#include "engine/core/world/world.h"

#include <algorithm>

namespace vornik::engine {

namespace {

bool triggered(const World &world, const MediaSpot &spot)
{
    switch (spot.object->trigger) {
    case MediaTrigger::AtOnce:
        return true;
    case MediaTrigger::PlayerTouch:
        return PlayerBody(world).intersects(spot.area);
    case MediaTrigger::EnemyTouch:
        return std::any_of(world.enemies.begin(), world.enemies.end(), [&](const Enemy &enemy) {
            return enemy.health > 0 && EnemyBody(enemy).intersects(spot.area);
        });
    }
    // Reached only for a trigger value outside the three cases.
    return false;
}

} // namespace

void StartSounds(World &world, TickEvents &events)
{
    for (MediaSpot &source : world.sounds) {
        if (source.started || !triggered(world, source))
            continue;
        source.started = true;
        // Repeating sounds are only marked started here; LoopingSounds takes them up from then on.
        if (!source.object->repeats)
            events.play(source.object->sound,
                        HearingOf(world.player.position, world.player.angle, source.area.center()));
    }
}

std::vector<LoopingSound> LoopingSounds(const World &world)
{
    std::vector<LoopingSound> loops;
    for (const MediaSpot &source : world.sounds) {
        const std::string &file = source.object->sound;
        if (!source.started || !source.object->repeats || file.empty())
            continue;
        const Loudness heard = HearingOf(world.player.position, world.player.angle, source.area.center());
        if (heard.gain <= 0)
            continue;
        // Two sources of the same file merge into one loop at the louder source's gain and pan:
        // gains 0.3 and 0.7 give one loop at 0.7.
        const auto same = std::find_if(loops.begin(), loops.end(), [&](const LoopingSound &loop) { return loop.file == file; });
        if (same == loops.end())
            loops.push_back({file, heard});
        else if (heard.gain > same->heard.gain)
            same->heard = heard;
    }
    return loops;
}

void StartVideo(World &world, TickEvents &events)
{
    for (MediaSpot &spot : world.videos) {
        if (spot.started || !triggered(world, spot))
            continue;
        // A video object without its clip was reported when the map was read; it passes unseen.
        spot.started = true;
        // One clip starts per call at most; later triggered spots wait for the following ticks,
        // while spots without a clip are marked and passed.
        if (!spot.object->video.empty()) {
            events.video = spot.object->video;
            return;
        }
    }
}

void CheckZones(const World &world, TickEvents &events)
{
    const Box body = PlayerBody(world);
    for (const Zone &zone : world.zones)
        if (zone.area.intersects(body))
            events.end(zone.winsGame ? Outcome::GameWon : Outcome::MapFinished);
}

} // namespace vornik::engine
