/*
 * Turns key presses, releases and sideways mouse moves into one tick's PlayerInput, and gives each
 * key its meaning on the screens. Held keys live in a set, while a press of E or of a digit is
 * latched in a flag that the next takeInput reads and clears, so a tap shorter than a tick still
 * counts once. Mouse pixels add up between ticks and are reset when taken.
 */
#include "engine/platform/qt/key_state.h"

#include <Qt>

#include <algorithm>
#include <utility>

namespace vornik::engine {

namespace {

// The keys of the Russian layout that lie where W, A, S, D and E are.
constexpr int kCyrillicTse = 0x0426;   // W
constexpr int kCyrillicEf = 0x0424;    // A
constexpr int kCyrillicYeru = 0x042B;  // S
constexpr int kCyrillicVe = 0x0412;    // D
constexpr int kCyrillicU = 0x0423;     // E

// How far the view turns for each pixel the mouse moves sideways.
constexpr double kLookPerPixel = 0.004;

} // namespace

void KeyState::press(int key, bool repeated)
{
    // Auto-repeat presses are dropped, so holding E opens only once and a held digit does not
    // choose its weapon again.
    if (repeated)
        return;
    m_held.insert(key);
    if (key == Qt::Key_E || key == kCyrillicU)
        m_use = true;
    // Key_1 to Key_9 give weapons 1 to 9, e.g. Key_3 minus Key_0 is 3; 0 stays "no choice", and
    // the last digit pressed in a tick wins.
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        m_weapon = key - Qt::Key_0;
}

void KeyState::release(int key, bool repeated)
{
    // A repeated release comes from auto-repeat while the key is still down, so it must not drop
    // the key.
    if (!repeated)
        m_held.remove(key);
}

void KeyState::releaseAll()
{
    m_held.clear();
    // The latched use and weapon are kept, so a press just before focus is lost still reaches the
    // next tick.
    m_mousePixels = 0;
}

void KeyState::moveMouse(int pixels)
{
    m_mousePixels += pixels;
}

bool KeyState::held(std::initializer_list<int> keys) const
{
    for (int key : keys)
        if (m_held.contains(key))
            return true;
    return false;
}

PlayerInput KeyState::takeInput()
{
    PlayerInput input;
    // Opposite keys cancel: W with Down held gives 1 - 1 = 0.
    input.forward = int(held({Qt::Key_Up, Qt::Key_W, kCyrillicTse})) - int(held({Qt::Key_Down, Qt::Key_S, kCyrillicYeru}));
    const int arrows = int(held({Qt::Key_Right})) - int(held({Qt::Key_Left}));
    const int steps = int(held({Qt::Key_D, kCyrillicVe})) - int(held({Qt::Key_A, kCyrillicEf}));
    const bool arrowsStep = held({Qt::Key_Alt});
    // With Alt, Right and D together give 1 + 1 = 2, clamped to 1, and turning is then 0.
    input.strafe = std::clamp(steps + (arrowsStep ? arrows : 0), -1, 1);
    input.turn = arrowsStep ? 0 : arrows;
    // E.g. 50 pixels gathered since the last tick give a look of 0.2, and the count starts again
    // from 0.
    input.look = std::exchange(m_mousePixels, 0) * kLookPerPixel;
    input.fire = held({Qt::Key_Control, Qt::Key_Space});
    input.use = std::exchange(m_use, false);
    input.weapon = std::exchange(m_weapon, 0);
    return input;
}

// Space is Confirm here as well as fire in takeInput; Left, Right, A, D and E give Other.
ScreenKey ScreenKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_W:
    case kCyrillicTse:
        return ScreenKey::Up;
    case Qt::Key_Down:
    case Qt::Key_S:
    case kCyrillicYeru:
        return ScreenKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return ScreenKey::Confirm;
    case Qt::Key_Escape:
        return ScreenKey::Back;
    case Qt::Key_Tab:
        return ScreenKey::Map;
    default:
        return ScreenKey::Other;
    }
}

} // namespace vornik::engine
