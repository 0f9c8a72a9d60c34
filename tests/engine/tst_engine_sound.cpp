// The game's sounds through the media layer, as the window plays them: a sound file that cannot be
// played is named on the screen, and the game goes on.
#include "engine/assets/engine_messages.h"
#include "engine/session/game_session.h"
#include "engine/window/game_window.h"
#include "support/game_project.h"

#include "core/project/paths.h"
#include "core/text/text_file.h"

#include <QtTest>

using namespace vornik;
using namespace vornik::engine;

class TestEngineSound : public QObject {
    Q_OBJECT

private slots:
    void brokenSoundIsNamed();
};

void TestEngineSound::brokenSoundIsNamed()
{
    test::GameProject project;
    const QHash<QChar, QString> legend = project.addObjectsOfEveryKind();
    // The siren sounds at once.
    project.setSetting("Сирена", "param", "1", "2");
    WriteFileBytes(project.objectFile("Сирена", "Звук.wav"), "RIFF not a sound");
    project.drawMap("Карта1", {"#####", "#PS.#", "#####"}, legend);
    // As the engine runs: in the project folder, naming every file from there.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(project.folder()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    GameSession session(QStringLiteral("."), 1);
    GameWindow window(session);
    window.show();

    const QString soundFromHere = JoinPath(ObjectFolderPath(QStringLiteral("."), "Сирена"), "Звук.wav");
    const QString opening = messages::soundNotPlayable(soundFromHere, QString());
    QTRY_COMPARE_WITH_TIMEOUT(session.messages().size(), 1, 10000);
    const QString said = session.messages().front();
    QVERIFY2(said.startsWith(opening) && said.size() > opening.size(), qPrintable(said));
    QCOMPARE(session.screen(), GameSession::Screen::Playing);
}

QTEST_MAIN(TestEngineSound)
#include "tst_engine_sound.moc"
