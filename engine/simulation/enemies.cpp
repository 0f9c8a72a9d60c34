#include "engine/simulation/enemies.h"

#include "engine/assets/object_definition.h"
#include "engine/simulation/player_actions.h"
#include "engine/simulation/tick_events.h"
#include "engine/world/bodies.h"
#include "engine/world/units.h"
#include "engine/world/world.h"

#include <algorithm>
#include <cmath>

namespace vornik::engine {

namespace {

constexpr double kWalkPerTick = 1.5 * kGridStep / kTicksPerSecond;
constexpr double kSightRange = 20 * kGridStep;
// Looking costs a ray, so an enemy looks ten times a second.
constexpr int kLookEveryTicks = 10;
// An enemy that sees the player stops this close to them.
constexpr double kCloseEnough = 2 * kGridStep;
constexpr int kShootingShowTicks = 30;

double distanceBetween(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

bool sees(const World &world, const Enemy &enemy)
{
    const QPointF toPlayer = world.player.position - enemy.centre;
    if (distanceBetween(world.player.position, enemy.centre) > kSightRange)
        return false;
    return !world.grid.cast(world.blocks, enemy.centre, toPlayer, 1).hit;
}

// Walls, closed doors, the player and the other enemies stop a walking enemy. Two enemies that
// already stand in each other may still part.
bool blocked(const World &world, const Enemy &walker, const QRectF &body)
{
    if (world.grid.overlapsSolid(world.blocks, body) || PlayerBody(world).intersects(body))
        return true;
    const QRectF standing = EnemyBody(walker);
    bool met = false;
    world.crowd.forEachNear(body, [&](int index) {
        const Enemy &other = world.enemies[index];
        if (met || &other == &walker || other.health <= 0)
            return;
        const QRectF theirs = EnemyBody(other);
        met = theirs.intersects(body) && !theirs.intersects(standing);
    });
    return met;
}

void walk(const World &world, Enemy &enemy)
{
    const double distance = distanceBetween(enemy.goal, enemy.centre);
    const double stopAt = enemy.seesPlayer ? kCloseEnough : kWalkPerTick;
    enemy.walking = distance > stopAt;
    if (!enemy.walking)
        return;
    const QPointF step = (enemy.goal - enemy.centre) * (kWalkPerTick / distance);
    const QPointF alongX(step.x(), 0);
    const QPointF alongY(0, step.y());
    const bool movesX = !blocked(world, enemy, EnemyBody(enemy).translated(alongX));
    if (movesX)
        enemy.centre += alongX;
    const bool movesY = !blocked(world, enemy, EnemyBody(enemy).translated(alongY));
    if (movesY)
        enemy.centre += alongY;
    enemy.walking = movesX || movesY;
    if (enemy.walking)
        ++enemy.walkedTicks;
}

void shoot(World &world, Enemy &enemy, TickEvents &events)
{
    const EnemyStats &stats = enemy.object->enemy;
    if (!enemy.seesPlayer || enemy.reloadTicks > 0 || stats.shotPauseTicks == 0)
        return;
    enemy.reloadTicks = stats.shotPauseTicks;
    enemy.shootingTicks = kShootingShowTicks;
    events.play(enemy.object->sound);
    HurtPlayer(world, stats.damage, events);
}

void alert(const World &world, Enemy &enemy)
{
    // A woken enemy takes half its pause before the first shot, so the player has a moment.
    if (!enemy.alerted)
        enemy.reloadTicks = enemy.object->enemy.shotPauseTicks / 2;
    enemy.alerted = true;
    enemy.goal = world.player.position;
}

} // namespace

void RunEnemies(World &world, TickEvents &events)
{
    for (std::size_t index = 0; index < world.enemies.size(); ++index) {
        Enemy &enemy = world.enemies[index];
        if (enemy.health <= 0)
            continue;
        enemy.reloadTicks = std::max(0, enemy.reloadTicks - 1);
        enemy.shootingTicks = std::max(0, enemy.shootingTicks - 1);
        // The enemies look in turns, not all in the same tick.
        if ((world.tick + int(index)) % kLookEveryTicks == 0)
            enemy.seesPlayer = sees(world, enemy);
        if (enemy.seesPlayer)
            alert(world, enemy);
        if (!enemy.alerted)
            continue;
        shoot(world, enemy, events);
        walk(world, enemy);
    }
}

void HurtEnemy(World &world, Enemy &enemy, int damage)
{
    enemy.health -= damage;
    alert(world, enemy);
}

} // namespace vornik::engine
