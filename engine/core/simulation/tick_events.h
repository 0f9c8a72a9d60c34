#pragma once

#include "engine/core/simulation/hearing.h"

#include <string>
#include <vector>

namespace vornik::engine {

// How a map ends.
enum class Outcome { Playing, MapFinished, GameWon, PlayerDied };

// What the ticks since the last look brought about, for the session and the window.
struct TickEvents {
    std::vector<std::string> sounds;   // each plays once
    std::vector<Loudness> loudness;   // how each of the sounds comes to the player
    // Every sound started before these ones stops: the map changed or play stopped.
    bool silence = false;
    // A map began: the looping sounds kept from before start from their beginning when they come again.
    bool mapStarted = false;
    std::vector<std::string> messages;
    // A video clip to show now; the game waits until it is over.
    std::string video;
    Outcome outcome = Outcome::Playing;

    // A sound of the player's own, or of the whole map: at full loudness, in the middle.
    void play(const std::string &file);
    // A sound from somewhere on the map: not played when it comes from out of hearing.
    void play(const std::string &file, const Loudness &heard);
    void end(Outcome how);
};

} // namespace vornik::engine
