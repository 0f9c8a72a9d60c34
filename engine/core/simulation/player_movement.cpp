/*
 * Moves the player one tick. The keys and mouse turn the player first, then the step is tried
 * along X and along Y separately, so a blocked axis does not stop the other.
 */
#include "engine/core/simulation/player_actions.h"

#include "engine/core/simulation/player_input.h"
#include "engine/core/world/bodies.h"
#include "engine/core/world/units.h"
#include "engine/core/world/world.h"

#include <cmath>
#include <numbers>

namespace vornik::engine {

namespace {

constexpr double kWalkPerTick = 4 * kGridStep / kTicksPerSecond;
constexpr double kTurnPerTick = 2.6 / kTicksPerSecond;

// Only living enemies that the crowd index reports near the body can block it, along with solid
// blocks.
bool blocked(const World &world, const Box &body)
{
    if (world.grid.overlapsSolid(world.blocks, body))
        return true;
    bool met = false;
    world.crowd.forEachNear(body, [&](int index) {
        const Enemy &enemy = world.enemies[index];
        met = met || (enemy.health > 0 && EnemyBody(enemy).intersects(body));
    });
    return met;
}

} // namespace

void MovePlayer(World &world, const PlayerInput &input)
{
    PlayerState &player = world.player;
    // remainder keeps the angle within minus pi to pi however long the player turns.
    player.angle = std::remainder(player.angle + input.turn * kTurnPerTick + input.look, 2 * std::numbers::pi);
    const Point ahead(std::cos(player.angle), std::sin(player.angle));
    const Point right(-ahead.y(), ahead.x());
    Point step = ahead * input.forward + right * input.strafe;
    const double length = std::hypot(step.x(), step.y());
    player.walking = length > 0;
    if (!player.walking)
        return;
    // Normalising keeps a diagonal step as long as a straight one: forward plus strafe gives a
    // length of the square root of 2, scaled down to kWalkPerTick.
    step *= kWalkPerTick / length;
    const Point alongX(step.x(), 0);
    const Point alongY(0, step.y());
    // X is tried first; the Y test starts from wherever the X step left the player.
    if (!blocked(world, PlayerBody(world).translated(alongX)))
        player.position += alongX;
    if (!blocked(world, PlayerBody(world).translated(alongY)))
        player.position += alongY;
}

} // namespace vornik::engine
