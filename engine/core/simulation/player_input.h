#pragma once

namespace vornik::engine {

// What the player asks for during one tick, as plain data: the window fills it from the keys,
// tests fill it by hand.
struct PlayerInput {
    int forward = 0;      // 1 forward, -1 back
    int strafe = 0;       // 1 to the right, -1 to the left
    int turn = 0;         // 1 to the right, -1 to the left
    double look = 0;      // radians to turn besides, from the mouse; above 0 to the right
    bool fire = false;    // held
    bool use = false;     // pressed this tick
    int weapon = 0;       // 1..9 picked this tick, 0 none
};

} // namespace vornik::engine
