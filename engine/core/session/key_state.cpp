/*
 * KeyState gathers key presses, releases and mouse motion between ticks, and takeInput turns them
 * into one tick's PlayerInput. Held keys live in a bitset and count for every tick until released.
 * The E press, the digit pick and the mouse pixels are one-shot: they wait in fields until
 * takeInput hands them on and clears them. ScreenKeyOf is separate and gives a key's meaning on
 * the non-playing screens.
 */
#include "engine/core/session/key_state.h"

#include <algorithm>
#include <utility>

namespace vornik::engine {

namespace {

// How far the view turns for each pixel the mouse moves sideways.
constexpr double kLookPerPixel = 0.004;

std::size_t indexOf(Key key)
{
    return static_cast<std::size_t>(key);
}

} // namespace

void KeyState::press(Key key, bool repeated)
{
    // Skipping repeats means holding E or a digit sets the one-shot fields once, not once per
    // auto-repeat; Other never gets a held bit.
    if (repeated || key == Key::Other)
        return;
    m_held.set(indexOf(key));
    if (key == Key::E)
        m_use = true;
    // Only Digit1 to Digit9 pick a weapon: Digit3 gives 3 - 0 = 3, and Digit0 is left out so that
    // 0 keeps meaning no pick.
    if (key >= Key::Digit1 && key <= Key::Digit9)
        m_weapon = static_cast<int>(key) - static_cast<int>(Key::Digit0);
}

void KeyState::release(Key key, bool repeated)
{
    if (!repeated)
        m_held.reset(indexOf(key));
}

void KeyState::releaseAll()
{
    // A pending E press or weapon pick survives this and is still handed on by the next takeInput.
    m_held.reset();
    m_mousePixels = 0;
}

void KeyState::moveMouse(int pixels)
{
    m_mousePixels += pixels;
}

bool KeyState::held(std::initializer_list<Key> keys) const
{
    return std::any_of(keys.begin(), keys.end(), [&](Key key) { return m_held.test(indexOf(key)); });
}

PlayerInput KeyState::takeInput()
{
    PlayerInput input;
    input.forward = int(held({Key::Up, Key::W})) - int(held({Key::Down, Key::S}));
    const int arrows = int(held({Key::Right})) - int(held({Key::Left}));
    const int steps = int(held({Key::D})) - int(held({Key::A}));
    const bool arrowsStep = held({Key::Alt});
    // With Alt held the arrows step instead of turning, added to A/D and clamped: D with Alt+Left
    // gives 1 - 1 = 0, D with Alt+Right gives 2, clamped to 1.
    input.strafe = std::clamp(steps + (arrowsStep ? arrows : 0), -1, 1);
    input.turn = arrowsStep ? 0 : arrows;
    // The mouse motion since the last tick is used once and reset, so 50 pixels give a look of 0.2
    // on this tick and none on the next.
    input.look = std::exchange(m_mousePixels, 0) * kLookPerPixel;
    input.fire = held({Key::Control, Key::Space});
    input.use = std::exchange(m_use, false);
    input.weapon = std::exchange(m_weapon, 0);
    return input;
}

ScreenKey ScreenKeyOf(Key key)
{
    switch (key) {
    case Key::Up:
    case Key::W:
        return ScreenKey::Up;
    case Key::Down:
    case Key::S:
        return ScreenKey::Down;
    case Key::Enter:
    case Key::Space:
        return ScreenKey::Confirm;
    case Key::Escape:
        return ScreenKey::Back;
    case Key::Tab:
        return ScreenKey::Map;
    default:
        return ScreenKey::Other;
    }
}

} // namespace vornik::engine
