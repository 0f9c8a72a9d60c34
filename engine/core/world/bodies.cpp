#include "engine/core/world/bodies.h"

#include "engine/core/assets/object_definition.h"
#include "engine/core/assets/player_setup.h"
#include "engine/core/world/world.h"

namespace vornik::engine {

QRectF BodyAround(QPointF centre, QSizeF footprint)
{
    const QSizeF body = footprint * kBodyShare;
    return QRectF(centre - QPointF(body.width() / 2, body.height() / 2), body);
}

QRectF PlayerBody(const World &world)
{
    return BodyAround(world.player.position, world.setup->footprint);
}

QRectF EnemyBody(const Enemy &enemy)
{
    return BodyAround(enemy.centre, enemy.object->footprint);
}

} // namespace vornik::engine
