#pragma once

#include "engine/core/session/key_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace vornik::engine {

class GameSession;

// A few seconds of play written down instead of typed, so that every platform's program plays them
// the same ("--script FILE"). Each line holds a number of ticks and the keys held through them, by
// their names in the key enum (W, Left, Enter, Digit2 or 2, ...); a line of ticks alone holds none.
// Blank lines and lines from "#" on are left out:
//     # to the menu's first button and on into the map
//     1 Enter
//     100 W
//     30 W Left
struct ScriptStep {
    int ticks = 0;
    std::vector<Key> held;
};

struct PlayScript {
    std::vector<ScriptStep> steps;
    std::string error;           // in Russian, with the line; empty when the script was read
};

PlayScript ReadPlayScript(std::string_view text);

// Plays the steps as the window hands keys on: a key held that was not held before is pressed (the
// screens take it too), one let go is released, and each tick takes the keys' input. A clip the
// game shows ends at once, the sounds go unheard. Stops early when the game ends itself.
void RunPlayScript(GameSession &session, const std::vector<ScriptStep> &steps);

// The game's state as lines of text: the screen, the map and its tick, the player (place and way
// rounded, so that the last bit of a target's maths does not show), what they carry, and each
// enemy, item and door. Two runs that played alike give the same text.
std::string GameStateText(const GameSession &session);

// "--script FILE": reads the script, plays it and writes the state on the standard output; the
// exit code. A script that cannot be read is told on the error output.
int PlayScriptFile(GameSession &session, const std::string &utf8File);

} // namespace vornik::engine
