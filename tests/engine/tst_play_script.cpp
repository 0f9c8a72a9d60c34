// "--script FILE": the keys of a few seconds of play read from a file, played as the window hands
// them on, and the game's state written at the end; the same from the built engine as in here.
#include "engine/core/session/game_session.h"
#include "engine/core/session/game_start_rules.h"
#include "engine/core/session/play_script.h"
#include "support/game_project.h"

#include "core/project/names.h"
#include "core/project/paths.h"
#include "launch/test_launch.h"

#include <QProcess>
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
    void playsAsTheWindowHandsKeysOn();
    void builtEngineWritesTheSameState();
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
    GameSession session(project.folder(), 1);
    QCOMPARE(PlayScriptFile(session, JoinPath(project.folder(), "нет такого.txt").toStdString()), kStartFailed);
    QCOMPARE(PlayScriptFile(session, std::string()), kStartFailed);
    QCOMPARE(session.level()->world.tick, 0);
}

// The map test starts at once; walking forward moves the player east, the arrows turn, a digit
// picks a weapon only the player has, Esc ends the test.
void TestPlayScript::playsAsTheWindowHandsKeysOn()
{
    test::GameProject project;
    QVERIFY(project.isValid());
    project.drawMap("Карта1", {"##########", "#P.......#", "#........#", "##########"}, project.addObjectsOfEveryKind());
    const auto stateAfter = [&](const char *text) {
        GameSession session(project.folder(), 1);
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
    const QString script = JoinPath(project.folder(), "сценарий.txt");
    const char text[] = "# forward, turn, and forward again\n40 W\n15 W Right\n30 Up\n";
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    test::TestEditor &editor = project.editor();
    for (const QString &name : {names::kEngine, names::kEngineLibrary})
        QVERIFY(QFile::copy(JoinPath(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR), name), editor.install.systemFile(name)));
    RunMapTest(editor.context);

    QProcess engine;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(variable));
    engine.setProcessEnvironment(environment);
    engine.setWorkingDirectory(project.folder());
    engine.start(editor.shell.started.back().program, {"--script", script});
    QVERIFY2(engine.waitForFinished(60000), qPrintable(engine.errorString()));
    QVERIFY2(engine.exitStatus() == QProcess::NormalExit && engine.exitCode() == 0,
             engine.readAllStandardError().constData());

    GameSession session(project.folder(), 1);
    RunPlayScript(session, ReadPlayScript(text).steps);
    QCOMPARE(QString::fromUtf8(engine.readAllStandardOutput()), QString::fromStdString(GameStateText(session)));
}

QTEST_MAIN(TestPlayScript)
#include "tst_play_script.moc"
