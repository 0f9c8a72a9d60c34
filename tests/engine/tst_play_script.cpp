// "--script FILE": the keys of a few seconds of play read from a file, played as the window hands
// them on, and the game's state written at the end; the same from the built engine as in here.
#include "engine/core/assets/engine_messages.h"
#include "engine/core/session/game_session.h"
#include "engine/core/session/game_start_rules.h"
#include "engine/core/session/play_script.h"
#include "support/engine_frames.h"
#include "support/game_font.h"
#include "support/game_project.h"

#include "core/objects/picture_file.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/project/project_settings.h"
#include "launch/test_launch.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vornik;
using namespace vornik::engine;

namespace {

QString StepsText(const std::vector<ScriptStep> &steps)
{
    QStringList lines;
    for (const ScriptStep &step : steps) {
        QStringList keys{QString::number(step.ticks)};
        for (Key key : step.held)
            keys << QString::number(int(key));
        lines << keys.join(QLatin1Char(' '));
    }
    return lines.join(QStringLiteral(" | "));
}

// What the built engine writes on its output after playing the script from its command line, with
// no window and no display: the map test of the project's current map, or the game test from the
// menu.
QString BuiltEngineState(test::GameProject &project, const char *text, bool wholeGame)
{
    const QString script = JoinPath(project.folder(), "сценарий.txt");
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0)
        return QStringLiteral("the script could not be written");
    file.close();
    test::TestEditor &editor = project.editor();
    for (const QString &name : {names::kEngine, names::kEngineLibrary})
        if (!QFile::copy(JoinPath(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR), name), editor.install.systemFile(name)))
            return QStringLiteral("the engine could not be copied");
    if (wholeGame)
        RunGameTest(editor.context);
    else
        RunMapTest(editor.context);
    if (editor.shell.started.empty() || editor.dialogs.hasUnscripted())
        return QStringLiteral("the engine was not started");

    QProcess engine;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(variable));
    engine.setProcessEnvironment(environment);
    engine.setWorkingDirectory(project.folder());
    engine.start(editor.shell.started.back().program, editor.shell.started.back().arguments + QStringList{"--script", script});
    if (!engine.waitForFinished(60000))
        return engine.errorString();
    if (engine.exitStatus() != QProcess::NormalExit || engine.exitCode() != 0)
        return QString::fromUtf8(engine.readAllStandardError());
    return QString::fromUtf8(engine.readAllStandardOutput());
}

QString Line(const std::string &state, const QString &start)
{
    for (const QString &line : QString::fromStdString(state).split(QLatin1Char('\n')))
        if (line.startsWith(start))
            return line;
    return {};
}

} // namespace

class TestPlayScript : public QObject {
    Q_OBJECT

private slots:
    void readsScripts_data();
    void readsScripts();
    void scriptOnTheCommandLine_data();
    void scriptOnTheCommandLine();
    void unreadableScriptFails();
    void startTakesTheFontBesideTheProgram_data();
    void startTakesTheFontBesideTheProgram();
    void playsAsTheWindowHandsKeysOn();
    void builtEngineWritesTheSameState();
    void playsFromTheMenuToTheWinScreen();
};

void TestPlayScript::readsScripts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("steps");   // ticks and key numbers, step by step
    QTest::addColumn<QString>("error");

    const auto n = [](Key key) { return QString::number(int(key)); };
    QTest::newRow("keys by name and digit")
        << "1 Enter\n100 W Left\n5 Digit2 3\n" << QString("1 %1 | 100 %2 %3 | 5 %4 %5").arg(n(Key::Enter), n(Key::W), n(Key::Left), n(Key::Digit2), n(Key::Digit3)) << "";
    QTest::newRow("comments, blank lines, CR LF and no keys")
        << "# start\r\n\r\n  20   # wait\r\n3 Space\r\n" << QString("20 | 3 %1").arg(n(Key::Space)) << "";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("ticks not a number") << "1 Enter\nW 10\n" << "" << "Сценарий игры, строка 2: число тактов «W» не целое неотрицательное";
    QTest::newRow("negative ticks") << "-5 W\n" << "" << "Сценарий игры, строка 1: число тактов «-5» не целое неотрицательное";
    QTest::newRow("unknown key") << "\n\n10 W Ы\n" << "" << "Сценарий игры, строка 3: нет клавиши «Ы»";
    QTest::newRow("too long") << "60000 W\n1 W\n" << "" << "Сценарий игры, строка 2: сценарий длиннее 60000 тактов";
}

void TestPlayScript::readsScripts()
{
    QFETCH(QString, text);
    QFETCH(QString, steps);
    QFETCH(QString, error);
    const PlayScript script = ReadPlayScript(text.toStdString());
    QCOMPARE(QString::fromStdString(script.error), error);
    if (error.isEmpty())
        QCOMPARE(StepsText(script.steps), steps);
}

void TestPlayScript::scriptOnTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("script");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("windowless");

    QTest::newRow("script") << QStringList{"--script", "сценарий.txt"} << true << "сценарий.txt" << true;
    QTest::newRow("script after the start point") << QStringList{"--start", "64,32", "--script", "s.txt"} << true << "s.txt" << true;
    // Named but not given: the run fails on the empty name rather than opening a window.
    QTest::newRow("script without a file") << QStringList{"--script"} << true << "" << true;
    QTest::newRow("frame") << QStringList{"--frame", "кадр.png"} << false << "" << true;
    QTest::newRow("window") << QStringList{} << false << "" << false;
}

void TestPlayScript::scriptOnTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, script);
    QFETCH(QString, file);
    QFETCH(bool, windowless);
    std::vector<std::string> utf8;
    for (const QString &argument : arguments)
        utf8.push_back(argument.toStdString());
    const CommandLine commandLine = ReadCommandLine(names::kEngine.toStdString(), utf8);
    QCOMPARE(commandLine.scriptFile.has_value(), script);
    QCOMPARE(QString::fromStdString(commandLine.scriptFile.value_or(std::string())), file);
    QCOMPARE(commandLine.windowless(), windowless);
}

void TestPlayScript::unreadableScriptFails()
{
    test::GameProject project;
    QVERIFY(project.isValid());
    GameSession session(project.folder().toStdString(), 1, test::GameFont());
    QCOMPARE(PlayScriptFile(session, JoinPath(project.folder(), "нет такого.txt").toStdString()), kStartFailed);
    QCOMPARE(PlayScriptFile(session, std::string()), kStartFailed);
    QCOMPARE(session.level()->world.tick, 0);
}

void TestPlayScript::startTakesTheFontBesideTheProgram_data()
{
    QTest::addColumn<bool>("fontThere");
    QTest::newRow("font beside the program") << true;
    // The game still plays, its screens without text, and says which file it lacks.
    QTest::newRow("font missing") << false;
}

void TestPlayScript::startTakesTheFontBesideTheProgram()
{
    QFETCH(bool, fontThere);
    test::GameProject project;
    QVERIFY(project.isValid());
    project.drawMap("Карта1", {"#####", "#P..#", "#####"}, project.addObjectsOfEveryKind());
    WriteTestLevel(project.folder(), 1);
    QTemporaryDir programFolder;
    QVERIFY(programFolder.isValid());
    const QString font = names::kGameFont;
    if (fontThere)
        QVERIFY(QFile::copy(JoinPath(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR), font), JoinPath(programFolder.path(), font)));
    const QString testsFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(project.folder()));

    const StartedGame game = StartSession(ReadCommandLine(names::kEngine.toStdString(), {}),
                                          programFolder.path().toStdString());
    QVERIFY(QDir::setCurrent(testsFolder));
    QCOMPARE(game.font != nullptr, fontThere);
    QVERIFY(game.session->level());
    const std::string missing = messages::missingFile(JoinPath(programFolder.path(), font).toStdString());
    const std::vector<std::string> shown = game.session->messages();
    QCOMPARE(std::find(shown.begin(), shown.end(), missing) != shown.end(), !fontThere);
}

// The map test starts at once; walking forward moves the player east, the arrows turn, a digit
// picks a weapon only the player has, Esc ends the test.
void TestPlayScript::playsAsTheWindowHandsKeysOn()
{
    test::GameProject project;
    QVERIFY(project.isValid());
    project.drawMap("Карта1", {"##########", "#P.......#", "#........#", "##########"}, project.addObjectsOfEveryKind());
    const auto stateAfter = [&](const char *text) {
        GameSession session(project.folder().toStdString(), 1, test::GameFont());
        const PlayScript script = ReadPlayScript(text);
        RunPlayScript(session, script.steps);
        return GameStateText(session);
    };
    const std::string still = stateAfter("");
    QCOMPARE(Line(still, "screen"), QStringLiteral("screen playing"));
    QCOMPARE(Line(still, "map"), QStringLiteral("map Карта1 tick 0"));
    QCOMPARE(Line(still, "player"), QStringLiteral("player 48.0 48.0 angle 0.00"));

    const std::string walked = stateAfter("50 W\n");
    QCOMPARE(Line(walked, "map"), QStringLiteral("map Карта1 tick 50"));
    const double x = Line(walked, "player").section(QLatin1Char(' '), 1, 1).toDouble();
    QVERIFY2(x > 60 && Line(walked, "player").section(QLatin1Char(' '), 2, 2) == "48.0", qPrintable(Line(walked, "player")));
    // Held keys stay held from line to line; one let go stops.
    QCOMPARE(Line(stateAfter("25 W\n25 W\n"), "player"), Line(walked, "player"));
    QVERIFY(Line(stateAfter("25 W\n25\n"), "player") != Line(walked, "player"));
    QVERIFY(Line(stateAfter("20 Right\n"), "player").section(QLatin1Char(' '), 4) != "0.00");
    // Esc ends the test: no tick is played after it.
    const std::string ended = stateAfter("1 Escape\n10 W\n");
    QCOMPARE(Line(ended, "screen"), QStringLiteral("screen playing quit"));
    QCOMPARE(Line(ended, "map"), QStringLiteral("map Карта1 tick 0"));
}

// The built engine plays the script file from its command line, with no window and no display,
// and writes on its output the state the same script leaves here.
void TestPlayScript::builtEngineWritesTheSameState()
{
    test::GameProject project;
    QVERIFY(project.isValid());
    project.drawMap("Карта1", {"##########", "#P..H..D.#", "#.....E..#", "##########"}, project.addObjectsOfEveryKind());
    const char text[] = "# forward, turn, and forward again\n40 W\n15 W Right\n30 Up\n";
    const QString state = BuiltEngineState(project, text, false);

    GameSession session(project.folder().toStdString(), 1, test::GameFont());
    RunPlayScript(session, ReadPlayScript(text).steps);
    QCOMPARE(state, QString::fromStdString(GameStateText(session)));
}

// A game of two maps played as a player would, from the menu through both maps and the figures
// between them to the win screen, by the built engine and in here alike; the screen it ends on is
// the project's own win picture.
void TestPlayScript::playsFromTheMenuToTheWinScreen()
{
    test::GameProject project;
    QVERIFY(project.isValid());
    const QHash<QChar, QString> legend = project.addObjectsOfEveryKind();
    project.addMap("Карта2");
    for (const char *map : {"Карта1", "Карта2"})
        project.drawMap(map, {"#######", "#P..Z.#", "#######"}, legend);
    const std::string firstMap = "# a new game, the menu's first button\n"
                                 "1 Enter\n1\n"
                                 "# into the first map's zone, then past its figures after a moment\n"
                                 "100 W\n100\n1 Enter\n1\n";
    const std::string lastMap = "# into the last map's zone\n"
                                "100 W\n";
    const QString state = BuiltEngineState(project, (firstMap + lastMap).c_str(), true);

    GameSession session(project.folder().toStdString(), 0, test::GameFont());
    QCOMPARE(session.screen(), GameSession::Screen::Menu);
    RunPlayScript(session, ReadPlayScript(firstMap).steps);
    const std::string between = GameStateText(session);
    QCOMPARE(Line(between, "screen"), QStringLiteral("screen playing"));
    QCOMPARE(Line(between, "map").section(QLatin1Char(' '), 0, 1), QStringLiteral("map Карта2"));
    RunPlayScript(session, ReadPlayScript(lastMap).steps);
    const std::string played = GameStateText(session);
    QCOMPARE(Line(played, "screen"), QStringLiteral("screen won"));
    QCOMPARE(state, QString::fromStdString(played));

    pictures::Picture frame(kScreenWidth, kScreenHeight);
    session.render(frame);
    const QImage won = ReadPicture(JoinPath(MenuFolderPath(project.folder()), names::kWinScreen)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(test::ImageOf(frame), won);
}

QTEST_MAIN(TestPlayScript)
#include "tst_play_script.moc"
