// The built Linux engine as the editor starts it: "3d.exe" in the template folder, started in the
// project folder by "Тест карты" and "Тест игры". It must find its library beside it and draw the
// same first frame as the game's library does here. (The exported "Запуск.exe" is the Windows
// engine: tests/engine/windows/tst_windows_engine.cpp.)
#include "engine/core/assets/engine_messages.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "support/engine_frames.h"
#include "support/engine_geometry.h"
#include "support/engine_texts.h"
#include "support/game_font.h"
#include "support/game_project.h"

#include "core/project/names.h"
#include "core/project/paths.h"
#include "launch/test_launch.h"
#include "core/map/map_list.h"

#include <QProcess>
#include <QtTest>

#include <unistd.h>

using namespace vornik;
using namespace vornik::engine;

class TestEngineBinary : public QObject {
    Q_OBJECT

private slots:
    void firstFrame_data();
    void firstFrame();
    void firstFrameFromPointedSpot();
    void windowWithoutADisplay_data();
    void windowWithoutADisplay();
};

void TestEngineBinary::firstFrame_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("display");         // whether the engine is given one

    QTest::newRow("Тест карты") << "map test" << 1 << true;
    QTest::newRow("Тест игры") << "game test" << 0 << true;
    // A frame needs no window, so no display either.
    QTest::newRow("Тест карты without a display") << "map test" << 1 << false;
}

void TestEngineBinary::firstFrame()
{
    QFETCH(QString, command);
    QFETCH(int, level);
    QFETCH(bool, display);

    test::GameProject project;
    QVERIFY(project.isValid());
    project.drawMap("Карта1", {"#####", "#P..#", "#####"}, project.addObjectsOfEveryKind());
    test::TestEditor &editor = project.editor();
    for (const QString &file : {names::kEngine, names::kEngineLibrary})
        QVERIFY(QFile::copy(JoinPath(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR), file), editor.install.systemFile(file)));

    RunMapTest(editor.context);
    if (command == "game test")
        RunGameTest(editor.context);
    QCOMPARE(editor.shell.started.back().workingFolder, project.folder());
    const QString program = editor.shell.started.back().program;

    const QString shot = JoinPath(project.folder(), "кадр.png");
    QProcess engine;
    engine.setWorkingDirectory(project.folder());
    if (!display) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(variable);
        engine.setProcessEnvironment(environment);
    }
    engine.start(program, {"--frame", shot});
    QVERIFY2(engine.waitForFinished(60000), qPrintable(engine.errorString()));
    QVERIFY2(engine.exitStatus() == QProcess::NormalExit && engine.exitCode() == 0,
             engine.readAllStandardError().constData());

    const GameSession session(project.folder().toStdString(), level, test::GameFont());
    QImage expected(test::kScreenSize, QImage::Format_RGB32);
    test::Render(session, expected);
    QCOMPARE(QImage(shot).convertToFormat(QImage::Format_RGB32), expected);
}

// A test from a pointed spot: the engine, started with what the editor gives it, draws the view from
// that grid point looking east, with the player's usual start, not the view from the player copy.
void TestEngineBinary::firstFrameFromPointedSpot()
{
    test::GameProject project;
    QVERIFY(project.isValid());
    project.drawMap("Карта1", {"########", "#P.....#", "#......#", "#..H...#", "########"}, project.addObjectsOfEveryKind());
    test::TestEditor &editor = project.editor();
    for (const QString &file : {names::kEngine, names::kEngineLibrary})
        QVERIFY(QFile::copy(JoinPath(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR), file), editor.install.systemFile(file)));
    editor.mapList.setSelected(1);
    SelectMap(editor.context);
    const QPoint pointed(64, 96);
    RunMapTestFrom(editor.context, pointed);
    const test::StartedProgram started = editor.shell.started.back();

    const QString shot = JoinPath(project.folder(), "кадр.png");
    QProcess engine;
    engine.setWorkingDirectory(started.workingFolder);
    engine.start(started.program, started.arguments + QStringList{"--frame", shot});
    QVERIFY2(engine.waitForFinished(60000), qPrintable(engine.errorString()));
    QVERIFY2(engine.exitStatus() == QProcess::NormalExit && engine.exitCode() == 0,
             engine.readAllStandardError().constData());

    const GameSession fromSpot(project.folder().toStdString(), 1, test::GameFont(),
                               GridPoint{pointed.x(), pointed.y()});
    const World &world = fromSpot.level()->world;
    QCOMPARE(world.player.position, Point(80, 112));
    QCOMPARE(world.player.angle, 0.0);
    QCOMPARE(world.player.stock.health,
             GameSession(project.folder().toStdString(), 1, test::GameFont()).level()->world.player.stock.health);
    QImage expected(test::kScreenSize, QImage::Format_RGB32);
    test::Render(fromSpot, expected);
    QImage usual(test::kScreenSize, QImage::Format_RGB32);
    test::Render(GameSession(project.folder().toStdString(), 1, test::GameFont()), usual);
    const QImage drawn = QImage(shot).convertToFormat(QImage::Format_RGB32);
    QVERIFY(drawn != usual);
    QCOMPARE(drawn, expected);
}

void TestEngineBinary::windowWithoutADisplay_data()
{
    QTest::addColumn<bool>("errorOutputClosed");

    QTest::newRow("error output read") << false;
    // As a starter that gives the game nowhere to write may leave it.
    QTest::newRow("error output closed") << true;
}

// A start that cannot open its window says why and ends with an exit code of failure, rather
// than aborting inside the toolkit.
void TestEngineBinary::windowWithoutADisplay()
{
    QFETCH(bool, errorOutputClosed);

    test::GameProject project;
    QVERIFY(project.isValid());
    QProcess engine;
    engine.setWorkingDirectory(project.folder());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    engine.setProcessEnvironment(environment);
    if (errorOutputClosed)
        engine.setChildProcessModifier([] { close(STDERR_FILENO); });
    engine.start(JoinPath(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR), names::kEngine), {});
    QVERIFY2(engine.waitForFinished(60000), qPrintable(engine.errorString()));
    QCOMPARE(engine.exitStatus(), QProcess::NormalExit);
    QVERIFY(engine.exitCode() != 0);
    const QString said = QString::fromLocal8Bit(engine.readAllStandardError());
    QCOMPARE(said.contains(test::Text(messages::noGameWindow({})).trimmed()), !errorOutputClosed);
}

QTEST_MAIN(TestEngineBinary)
#include "tst_engine_binary.moc"
