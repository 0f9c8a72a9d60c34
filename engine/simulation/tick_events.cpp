#include "engine/simulation/tick_events.h"

namespace vornik::engine {

void TickEvents::play(const QString &file)
{
    // An object without a sound file stays silent.
    if (!file.isEmpty())
        sounds.push_back(file);
}

void TickEvents::end(Outcome how)
{
    // Dying ends the map whatever else the tick did; winning the game outweighs finishing a map.
    if (outcome == Outcome::PlayerDied || (outcome == Outcome::GameWon && how == Outcome::MapFinished))
        return;
    outcome = how;
}

} // namespace vornik::engine
