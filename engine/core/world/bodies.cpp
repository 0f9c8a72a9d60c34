/*
 * Builds the collision box of a moving body: its footprint scaled by kBodyShare and centred on its
 * position.
 */
#include "engine/core/world/bodies.h"

#include "engine/core/assets/object_definition.h"
#include "engine/core/assets/player_setup.h"
#include "engine/core/world/world.h"

namespace vornik::engine {

Box BodyAround(Point centre, Size footprint)
{
    // A 64 by 64 footprint gives a 32 by 32 box starting 16 left of and above the centre.
    const Size body = footprint * kBodyShare;
    return Box(centre - Point(body.width() / 2, body.height() / 2), body);
}

Box PlayerBody(const World &world)
{
    return BodyAround(world.player.position, world.setup->footprint);
}

Box EnemyBody(const Enemy &enemy)
{
    return BodyAround(enemy.centre, enemy.object->footprint);
}

} // namespace vornik::engine
