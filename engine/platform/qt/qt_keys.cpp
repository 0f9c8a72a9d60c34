/*
 * Maps the toolkit's key codes to the game's Key. The Russian-layout letters in the places of W,
 * A, S, D and E give the same keys as those Latin letters, and any unlisted code gives Other.
 */
#include "engine/platform/qt/qt_keys.h"

#include <Qt>

namespace vornik::engine {

namespace {

// The keys of the Russian layout that lie where W, A, S, D and E are.
constexpr int kCyrillicTse = 0x0426;   // W
constexpr int kCyrillicEf = 0x0424;    // A
constexpr int kCyrillicYeru = 0x042B;  // S
constexpr int kCyrillicVe = 0x0412;    // D
constexpr int kCyrillicU = 0x0423;     // E

} // namespace

Key GameKeyOf(int qtKey)
{
    // The digits rely on Key's Digit0 to Digit9 being consecutive: Key_7 gives Digit0 plus 7.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_W:
    case kCyrillicTse:
        return Key::W;
    case Qt::Key_A:
    case kCyrillicEf:
        return Key::A;
    case Qt::Key_S:
    case kCyrillicYeru:
        return Key::S;
    case Qt::Key_D:
    case kCyrillicVe:
        return Key::D;
    case Qt::Key_E:
    case kCyrillicU:
        return Key::E;
    case Qt::Key_Alt:
        return Key::Alt;
    case Qt::Key_Control:
        return Key::Control;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_Return:
    // The main Return key and the keypad Enter both give Enter.
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Tab:
        return Key::Tab;
    default:
        // Every other letter, whether in the Latin or the Russian layout, falls here.
        return Key::Other;
    }
}

} // namespace vornik::engine
