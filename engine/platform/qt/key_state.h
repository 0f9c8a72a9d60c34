#pragma once

#include "engine/core/session/game_session.h"
#include "engine/core/simulation/player_input.h"

#include <QSet>

namespace vornik::engine {

// The keys and the mouse as the game reads them. W/S or Up/Down walk forward and back, A/D step
// sideways, Left/Right and the mouse moved sideways turn (with Alt held, Left/Right step sideways),
// Ctrl or Space fires, E opens doors, 1 to 9 pick a weapon. The letters work in the Russian layout
// too.
class KeyState {
public:
    void press(int key, bool repeated);
    void release(int key, bool repeated);
    void releaseAll();
    // The pointer moved sideways by so many pixels while the game holds it.
    void moveMouse(int pixels);

    // The input of one tick: what is held, and what was pressed since the last call, once.
    PlayerInput takeInput();

private:
    bool held(std::initializer_list<int> keys) const;

    QSet<int> m_held;
    bool m_use = false;
    int m_weapon = 0;
    int m_mousePixels = 0;
};

// The key's meaning on the menu, the end screens and while a video shows, and Tab's for the automap.
ScreenKey ScreenKeyOf(int key);

} // namespace vornik::engine
