#pragma once

#include "engine/core/session/game_session.h"
#include "engine/core/simulation/player_input.h"

#include <bitset>
#include <initializer_list>

namespace vornik::engine {

// The keys the game answers, named by where they lie on the keyboard: the platform layer gives
// the Russian layout's Ц as W, its Ф as A, and so on, and both Enter keys as Enter.
enum class Key {
    Other,
    Up, Down, Left, Right,
    W, A, S, D, E,
    Alt, Control, Space, Enter, Escape, Tab,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
inline constexpr int kKeyCount = static_cast<int>(Key::Digit9) + 1;

// The keys and the mouse as the game reads them. W/S or Up/Down walk forward and back, A/D step
// sideways, Left/Right and the mouse moved sideways turn (with Alt held, Left/Right step sideways),
// Ctrl or Space fires, E opens doors, 1 to 9 pick a weapon.
class KeyState {
public:
    void press(Key key, bool repeated);
    void release(Key key, bool repeated);
    void releaseAll();
    // The pointer moved sideways by so many pixels while the game holds it.
    void moveMouse(int pixels);

    // The input of one tick: what is held, and what was pressed since the last call, once.
    PlayerInput takeInput();

private:
    bool held(std::initializer_list<Key> keys) const;

    std::bitset<kKeyCount> m_held;
    bool m_use = false;
    int m_weapon = 0;
    int m_mousePixels = 0;
};

// The key's meaning on the menu, the end screens and while a video shows, and Tab's for the automap.
ScreenKey ScreenKeyOf(Key key);

} // namespace vornik::engine
