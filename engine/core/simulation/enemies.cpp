#include "engine/core/simulation/enemies.h"

#include "engine/core/assets/object_definition.h"
#include "engine/core/simulation/hearing.h"
#include "engine/core/simulation/player_actions.h"
#include "engine/core/simulation/tick_events.h"
#include "engine/core/world/bodies.h"
#include "engine/core/world/units.h"
#include "engine/core/world/world.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace vornik::engine {

namespace {

constexpr double kWalkPerTick = 1.5 * kGridStep / kTicksPerSecond;
constexpr double kSightRange = 20 * kGridStep;
constexpr double kHearingRange = 12 * kGridStep;
// An enemy that has not been woken sees 120 degrees ahead: 60 to each side.
const double kHalfViewCosine = std::cos(60 * std::numbers::pi / 180);
// Looking costs a ray, so an enemy looks ten times a second.
constexpr int kLookEveryTicks = 10;
// An enemy that sees the player stops this close to them.
constexpr double kCloseEnough = 2 * kGridStep;
constexpr int kShootingShowTicks = 30;
// From spotting the player to the first shot.
constexpr int kReactionTicks = 3 * kTicksPerSecond / 10;
constexpr int kPainTicks = 15;
// Shots within this distance always hit; beyond it the chance falls to the least at sight's end.
constexpr double kSureHit = 2 * kGridStep;
constexpr double kLeastChance = 0.2;

double distanceBetween(Point a, Point b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

bool sees(const World &world, const Enemy &enemy)
{
    const Point toPlayer = world.player.position - enemy.centre;
    const double distance = std::hypot(toPlayer.x(), toPlayer.y());
    if (distance > kSightRange)
        return false;
    // A woken enemy looks all round; a quiet one only ahead.
    const Point ahead(std::cos(enemy.heading), std::sin(enemy.heading));
    if (!enemy.alerted && distance > 0 && Point::dotProduct(ahead, toPlayer) < kHalfViewCosine * distance)
        return false;
    return !world.grid.cast(world.blocks, enemy.centre, toPlayer, 1).hit;
}

// Walls, closed doors, the player and the other enemies stop a walking enemy. Two enemies that
// already stand in each other may still part.
bool blocked(const World &world, const Enemy &walker, const Box &body)
{
    if (world.grid.overlapsSolid(world.blocks, body) || PlayerBody(world).intersects(body))
        return true;
    const Box standing = EnemyBody(walker);
    bool met = false;
    world.crowd.forEachNear(body, [&](int index) {
        const Enemy &other = world.enemies[index];
        if (met || &other == &walker || other.health <= 0)
            return;
        const Box theirs = EnemyBody(other);
        met = theirs.intersects(body) && !theirs.intersects(standing);
    });
    return met;
}

// Where the enemy heads: along the way round the walls to the player; where there is none (or it
// stands by the player already), straight at the player it sees or to where it last saw or heard
// them.
Point target(const World &world, const Enemy &enemy)
{
    if (const std::optional<Point> step = world.paths.nextStep(enemy.centre))
        return *step;
    return enemy.seesPlayer ? world.player.position : enemy.goal;
}

void walk(World &world, Enemy &enemy)
{
    const bool closeEnough =
        enemy.seesPlayer && distanceBetween(world.player.position, enemy.centre) <= kCloseEnough;
    const Point to = target(world, enemy);
    const double distance = distanceBetween(to, enemy.centre);
    enemy.walking = !closeEnough && distance > kWalkPerTick;
    if (!enemy.walking)
        return;
    const Point step = (to - enemy.centre) * (kWalkPerTick / distance);
    enemy.heading = std::atan2(step.y(), step.x());
    const auto tryStep = [&](Point along) {
        const bool moves = !blocked(world, enemy, EnemyBody(enemy).translated(along));
        if (moves)
            enemy.centre += along;
        return moves;
    };
    const bool movesX = tryStep(Point(step.x(), 0));
    const bool movesY = tryStep(Point(0, step.y()));
    // Held back along one axis, as at a wall's corner, it goes the whole pace along the other, as
    // far as the target's line: otherwise it would creep towards that line and never come round.
    const auto pace = [](double wanted) { return std::clamp(wanted, -kWalkPerTick, kWalkPerTick); };
    if (movesX && !movesY)
        tryStep(Point(pace(to.x() - enemy.centre.x()), 0));
    else if (movesY && !movesX)
        tryStep(Point(0, pace(to.y() - enemy.centre.y())));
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
    events.play(enemy.object->sound, HearingOf(world.player.position, world.player.angle, enemy.centre));
    if (world.chance.roll() < HitChance(distanceBetween(enemy.centre, world.player.position)))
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

double HitChance(double distance)
{
    if (distance <= kSureHit)
        return 1;
    const double share = std::min(1.0, (distance - kSureHit) / (kSightRange - kSureHit));
    return 1 - share * (1 - kLeastChance);
}

void RunEnemies(World &world, TickEvents &events)
{
    // The ways to the player are brought up to date once a tick, and only while someone hunts.
    if (std::any_of(world.enemies.begin(), world.enemies.end(),
                    [](const Enemy &enemy) { return enemy.alerted && enemy.health > 0; }))
        world.paths.follow(world);
    for (std::size_t index = 0; index < world.enemies.size(); ++index) {
        Enemy &enemy = world.enemies[index];
        if (enemy.health <= 0) {
            enemy.deadTicks = std::min(kFallTicks, enemy.deadTicks + 1);
            continue;
        }
        enemy.reloadTicks = std::max(0, enemy.reloadTicks - 1);
        enemy.shootingTicks = std::max(0, enemy.shootingTicks - 1);
        enemy.painTicks = std::max(0, enemy.painTicks - 1);
        // The enemies look in turns, not all in the same tick.
        if ((world.tick + int(index)) % kLookEveryTicks == 0) {
            const bool saw = enemy.seesPlayer;
            enemy.seesPlayer = sees(world, enemy);
            // Spotting the player takes a moment before the first shot.
            if (enemy.seesPlayer && !saw)
                enemy.reloadTicks = std::max(enemy.reloadTicks, kReactionTicks);
        }
        if (enemy.seesPlayer) {
            alert(world, enemy);
            const Point toPlayer = world.player.position - enemy.centre;
            enemy.heading = std::atan2(toPlayer.y(), toPlayer.x());
        }
        if (!enemy.alerted)
            continue;
        shoot(world, enemy, events);
        walk(world, enemy);
    }
}

void HurtEnemy(World &world, Enemy &enemy, int damage)
{
    // Health and damage come from settings anyone can edit; the difference is formed wide.
    enemy.health = int(std::clamp<std::int64_t>(std::int64_t(enemy.health) - damage, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max()));
    enemy.painTicks = kPainTicks;
    alert(world, enemy);
}

void HearShot(World &world)
{
    for (Enemy &enemy : world.enemies)
        if (enemy.health > 0 && distanceBetween(enemy.centre, world.player.position) <= kHearingRange)
            alert(world, enemy);
}

} // namespace vornik::engine
