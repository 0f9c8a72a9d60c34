#include "engine/core/simulation/tick_events.h"

namespace vornik::engine {

void TickEvents::play(const std::string &file)
{
    play(file, Loudness());
}

void TickEvents::play(const std::string &file, const Loudness &heard)
{
    // An object without a sound file stays silent.
    if (file.empty() || heard.gain <= 0)
        return;
    sounds.push_back(file);
    loudness.push_back(heard);
}

void TickEvents::end(Outcome how)
{
    // Dying ends the map whatever else the tick did; winning the game outweighs finishing a map.
    if (outcome == Outcome::PlayerDied || (outcome == Outcome::GameWon && how == Outcome::MapFinished))
        return;
    outcome = how;
}

} // namespace vornik::engine
