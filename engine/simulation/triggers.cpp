/*
 * Starts each sound object once, on the first tick its trigger holds, and ends the map when the
 * player touches a finish zone. A started source is never checked again, so a touch-triggered
 * sound plays only on the first contact.
 */
#include "engine/simulation/triggers.h"

#include "engine/assets/object_definition.h"
#include "engine/simulation/tick_events.h"
#include "engine/world/bodies.h"
#include "engine/world/world.h"

#include <algorithm>

namespace vornik::engine {

namespace {

bool triggered(const World &world, const SoundSource &source)
{
    switch (source.object->audio.trigger) {
    case AudioTrigger::AtOnce:
        return true;
    case AudioTrigger::PlayerTouch:
        return PlayerBody(world).intersects(source.area);
    case AudioTrigger::EnemyTouch:
        return std::any_of(world.enemies.begin(), world.enemies.end(), [&](const Enemy &enemy) {
            return enemy.health > 0 && EnemyBody(enemy).intersects(source.area);
        });
    }
    // Reached only for a trigger value outside the cases above.
    return false;
}

} // namespace

void StartSounds(World &world, TickEvents &events)
{
    for (SoundSource &source : world.sounds) {
        if (source.started || !triggered(world, source))
            continue;
        source.started = true;
        events.play(source.object->sound, source.object->audio.repeats);
    }
}

void CheckZones(const World &world, TickEvents &events)
{
    const QRectF body = PlayerBody(world);
    for (const Zone &zone : world.zones)
        if (zone.area.intersects(body))
            events.end(zone.winsGame ? Outcome::GameWon : Outcome::MapFinished);
}

} // namespace vornik::engine
