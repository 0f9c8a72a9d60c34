#pragma once

#include "engine/core/session/game_session.h"
#include "engine/core/simulation/player_input.h"

namespace vornik::test {

// Plays the session for a number of ticks with the same keys held.
inline void RunTicks(engine::GameSession &session, const engine::PlayerInput &input, int ticks)
{
    for (int tick = 0; tick < ticks; ++tick)
        session.step(input);
}

inline engine::PlayerInput Walking(int forward, int strafe = 0)
{
    engine::PlayerInput input;
    input.forward = forward;
    input.strafe = strafe;
    return input;
}

} // namespace vornik::test
