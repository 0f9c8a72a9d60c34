// The game's keys as the window reads them into each tick's input: the toolkit's key codes as the
// Linux window names them, and the key state they go into.
#include "engine/core/session/key_state.h"
#include "engine/platform/qt/qt_keys.h"

#include <QtTest>

using namespace vornik;
using namespace vornik::engine;

namespace {

// A tick's input as text, to compare whole.
QString Described(const PlayerInput &input)
{
    // The flags print as 0 or 1. The mouse's look is left out of this text and checked on its own
    // in mouseTurns.
    return QStringLiteral("forward %1, strafe %2, turn %3, fire %4, use %5, weapon %6")
        .arg(input.forward)
        .arg(input.strafe)
        .arg(input.turn)
        .arg(input.fire)
        .arg(input.use)
        .arg(input.weapon);
}

} // namespace

class TestKeyState : public QObject {
    Q_OBJECT

private slots:
    void heldKeys_data();
    void heldKeys();
    void pressedKeysCountOnce();
    void releasedAndRepeatedKeys();
    void mouseTurns_data();
    void mouseTurns();
    void screenKeys_data();
    void screenKeys();
};

void TestKeyState::heldKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("input");

    const QString nothing = "forward 0, strafe 0, turn 0, fire 0, use 0, weapon 0";
    QTest::newRow("nothing") << QList<int>() << nothing;
    QTest::newRow("Up") << QList<int>{Qt::Key_Up} << "forward 1, strafe 0, turn 0, fire 0, use 0, weapon 0";
    QTest::newRow("W") << QList<int>{Qt::Key_W} << "forward 1, strafe 0, turn 0, fire 0, use 0, weapon 0";
    // The toolkit gives Cyrillic letters as their Unicode values, which have no named constant, so
    // these rows use the numbers.
    QTest::newRow("Ц, where W lies") << QList<int>{0x0426} << "forward 1, strafe 0, turn 0, fire 0, use 0, weapon 0";
    QTest::newRow("S") << QList<int>{Qt::Key_S} << "forward -1, strafe 0, turn 0, fire 0, use 0, weapon 0";
    // Opposite keys add up to nothing: +1 and -1 give 0.
    QTest::newRow("Up and Down") << QList<int>{Qt::Key_Up, Qt::Key_Down} << nothing;
    QTest::newRow("Right turns") << QList<int>{Qt::Key_Right} << "forward 0, strafe 0, turn 1, fire 0, use 0, weapon 0";
    QTest::newRow("Left turns") << QList<int>{Qt::Key_Left} << "forward 0, strafe 0, turn -1, fire 0, use 0, weapon 0";
    QTest::newRow("A steps sideways") << QList<int>{Qt::Key_A} << "forward 0, strafe -1, turn 0, fire 0, use 0, weapon 0";
    QTest::newRow("D steps sideways") << QList<int>{Qt::Key_D} << "forward 0, strafe 1, turn 0, fire 0, use 0, weapon 0";
    QTest::newRow("В, where D lies") << QList<int>{0x0412} << "forward 0, strafe 1, turn 0, fire 0, use 0, weapon 0";
    QTest::newRow("stepping with D and turning with Left")
        << QList<int>{Qt::Key_D, Qt::Key_Left} << "forward 0, strafe 1, turn -1, fire 0, use 0, weapon 0";
    // With Alt held, Right steps sideways like D, and the two count as one step to the right, not
    // two.
    QTest::newRow("Alt and D and Right step once") << QList<int>{Qt::Key_Alt, Qt::Key_D, Qt::Key_Right}
                                                   << "forward 0, strafe 1, turn 0, fire 0, use 0, weapon 0";
    QTest::newRow("Alt and Right step sideways")
        << QList<int>{Qt::Key_Alt, Qt::Key_Right} << "forward 0, strafe 1, turn 0, fire 0, use 0, weapon 0";
    // The order of the presses does not matter: Left is pressed before Alt.
    QTest::newRow("Alt and Left step sideways")
        << QList<int>{Qt::Key_Left, Qt::Key_Alt} << "forward 0, strafe -1, turn 0, fire 0, use 0, weapon 0";
    QTest::newRow("Alt and Ф step sideways")
        << QList<int>{Qt::Key_Alt, 0x0424} << "forward 0, strafe -1, turn 0, fire 0, use 0, weapon 0";
    QTest::newRow("Alt alone") << QList<int>{Qt::Key_Alt} << nothing;
    QTest::newRow("walking and stepping sideways")
        << QList<int>{Qt::Key_W, Qt::Key_Alt, Qt::Key_D} << "forward 1, strafe 1, turn 0, fire 0, use 0, weapon 0";
    QTest::newRow("Ctrl fires") << QList<int>{Qt::Key_Control} << "forward 0, strafe 0, turn 0, fire 1, use 0, weapon 0";
    QTest::newRow("Space fires") << QList<int>{Qt::Key_Space} << "forward 0, strafe 0, turn 0, fire 1, use 0, weapon 0";
    QTest::newRow("E uses") << QList<int>{Qt::Key_E} << "forward 0, strafe 0, turn 0, fire 0, use 1, weapon 0";
    QTest::newRow("У, where E lies") << QList<int>{0x0423} << "forward 0, strafe 0, turn 0, fire 0, use 1, weapon 0";
    QTest::newRow("1") << QList<int>{Qt::Key_1} << "forward 0, strafe 0, turn 0, fire 0, use 0, weapon 1";
    QTest::newRow("5") << QList<int>{Qt::Key_5} << "forward 0, strafe 0, turn 0, fire 0, use 0, weapon 5";
    QTest::newRow("9") << QList<int>{Qt::Key_9} << "forward 0, strafe 0, turn 0, fire 0, use 0, weapon 9";
    QTest::newRow("0 is no weapon") << QList<int>{Qt::Key_0} << nothing;
    // Of two numbers pressed, the later one wins.
    QTest::newRow("the last number counts") << QList<int>{Qt::Key_3, Qt::Key_2} << "forward 0, strafe 0, turn 0, fire 0, use 0, weapon 2";
}

void TestKeyState::heldKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, input);

    KeyState state;
    for (int key : keys)
        state.press(GameKeyOf(key), false);
    QCOMPARE(Described(state.takeInput()), input);
}

// E and the numbers act once a press; walking and firing go on while the key is held.
void TestKeyState::pressedKeysCountOnce()
{
    KeyState state;
    for (int key : {Qt::Key_E, Qt::Key_4, Qt::Key_Space, Qt::Key_Up})
        state.press(GameKeyOf(key), false);
    QCOMPARE(Described(state.takeInput()), QString("forward 1, strafe 0, turn 0, fire 1, use 1, weapon 4"));
    // The next tick keeps walking and firing but has no use and no weapon.
    QCOMPARE(Described(state.takeInput()), QString("forward 1, strafe 0, turn 0, fire 1, use 0, weapon 0"));
}

// A key's repeats neither press nor release it; letting go of Alt turns again.
void TestKeyState::releasedAndRepeatedKeys()
{
    KeyState state;
    state.press(GameKeyOf(Qt::Key_Alt), false);
    state.press(GameKeyOf(Qt::Key_Left), false);
    // A repeat's release does not let the key go, so Left stays held.
    state.release(GameKeyOf(Qt::Key_Left), true);
    state.press(GameKeyOf(Qt::Key_Left), true);
    // E pressed only as a repeat never counts.
    state.press(GameKeyOf(Qt::Key_E), true);
    // Alt with Left steps to the left instead of turning.
    QCOMPARE(Described(state.takeInput()), QString("forward 0, strafe -1, turn 0, fire 0, use 0, weapon 0"));
    state.release(GameKeyOf(Qt::Key_Alt), false);
    // With Alt let go, the still-held Left turns again.
    QCOMPARE(Described(state.takeInput()), QString("forward 0, strafe 0, turn -1, fire 0, use 0, weapon 0"));
    state.press(GameKeyOf(Qt::Key_Control), false);
    // Letting go of every key drops the held Ctrl, so nothing fires.
    state.releaseAll();
    QCOMPARE(Described(state.takeInput()), QString("forward 0, strafe 0, turn 0, fire 0, use 0, weapon 0"));
}

void TestKeyState::mouseTurns_data()
{
    QTest::addColumn<QList<int>>("moves");   // in pixels, one after another in a tick
    QTest::addColumn<int>("sign");           // of the turn: 1 to the right

    QTest::newRow("to the right") << QList<int>{12} << 1;
    // Moves in one tick add up: -3 and -4 make a move of -7.
    QTest::newRow("to the left") << QList<int>{-3, -4} << -1;
    QTest::newRow("there and back") << QList<int>{5, -5} << 0;
    QTest::newRow("still") << QList<int>() << 0;
}

// The mouse moved sideways turns as far as it moved, once; the keys' turn stays apart.
void TestKeyState::mouseTurns()
{
    QFETCH(QList<int>, moves);
    QFETCH(int, sign);

    KeyState state;
    for (int pixels : moves)
        state.moveMouse(pixels);
    const PlayerInput input = state.takeInput();
    // look is a double, so its sign is compared.
    QCOMPARE((input.look > 0) - (input.look < 0), sign);
    // The mouse never sets the keys' turn.
    QCOMPARE(input.turn, 0);
    // Taking the input clears the mouse's move, so a move counts once.
    QCOMPARE(state.takeInput().look, 0.0);
    // Twice the move turns twice as far.
    for (int pixels : moves)
        state.moveMouse(2 * pixels);
    // The turn grows in step with the pixels moved; the margin allows for floating-point rounding.
    QVERIFY(std::abs(state.takeInput().look - 2 * input.look) < 1e-12);
}

void TestKeyState::screenKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("screenKey");

    QTest::newRow("Return") << int(Qt::Key_Return) << int(ScreenKey::Confirm);
    QTest::newRow("Enter of the number pad") << int(Qt::Key_Enter) << int(ScreenKey::Confirm);
    // Return, the number pad's Enter and Space all confirm.
    QTest::newRow("Space") << int(Qt::Key_Space) << int(ScreenKey::Confirm);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(ScreenKey::Back);
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(ScreenKey::Map);
    QTest::newRow("Up") << int(Qt::Key_Up) << int(ScreenKey::Up);
    QTest::newRow("Ц, where W lies") << 0x0426 << int(ScreenKey::Up);
    // The Cyrillic letters on the W and S keys move up and down like those keys.
    QTest::newRow("Ы, where S lies") << 0x042B << int(ScreenKey::Down);
    QTest::newRow("E") << int(Qt::Key_E) << int(ScreenKey::Other);
    // Keys with no meaning on these screens fall into Other.
    QTest::newRow("F1") << int(Qt::Key_F1) << int(ScreenKey::Other);
}

// The keys the menu, the end screens, a video and the automap answer.
void TestKeyState::screenKeys()
{
    QFETCH(int, key);
    QFETCH(int, screenKey);

    // The toolkit's code becomes the game's key, then the screen's key; both are compared as int
    // because the test data holds ints.
    QCOMPARE(int(ScreenKeyOf(GameKeyOf(key))), screenKey);
}

QTEST_MAIN(TestKeyState)
#include "tst_key_state.moc"
