/*
 * Maps Windows virtual-key codes to the game's keys: the digits of both blocks, the arrows, W, A,
 * S, D and E, every Alt and Control code, and a few others. Any other code gives Key::Other.
 */
#include "engine/platform/win32/game/virtual_keys.h"

#include <windows.h>

namespace vornik::engine::win32 {

Key GameKeyOfVirtualKey(unsigned virtualKey)
{
    // The digits of the main block and of the number pad (with Num Lock on), as the Linux build
    // takes both.
    if (virtualKey >= '0' && virtualKey <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit0) + int(virtualKey - '0'));
    // Pad codes are offset onto the same digits, so VK_NUMPAD7 gives Digit7 just as the 7 key
    // does; this arithmetic needs Key's digits to run on consecutively from Digit0.
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + int(virtualKey - VK_NUMPAD0));
    switch (virtualKey) {
    case VK_UP:
        return Key::Up;
    case VK_DOWN:
        return Key::Down;
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    // Letter keys have their capital ASCII letters as codes.
    case 'W':
        return Key::W;
    case 'A':
        return Key::A;
    case 'S':
        return Key::S;
    case 'D':
        return Key::D;
    case 'E':
        return Key::E;
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
        return Key::Alt;
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
        return Key::Control;
    case VK_SPACE:
        return Key::Space;
    case VK_RETURN:
        return Key::Enter;
    case VK_ESCAPE:
        return Key::Escape;
    case VK_TAB:
        return Key::Tab;
    default:
        return Key::Other;
    }
}

} // namespace vornik::engine::win32
