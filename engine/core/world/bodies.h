#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace vornik::engine {

struct Enemy;
struct World;

// A body that moves (the player, an enemy) bumps into things with the middle half of its footprint,
// so it passes through a gap as wide as its footprint.
inline constexpr double kBodyShare = 0.5;
QRectF BodyAround(QPointF centre, QSizeF footprint);
QRectF PlayerBody(const World &world);
QRectF EnemyBody(const Enemy &enemy);

} // namespace vornik::engine
