// The Windows engine under wine against the Linux engine, on a project with every kind of object in
// a Cyrillic folder: the first frame as "3d.exe" (the map test) and as the "Запуск.exe" that
// "Создать EXE игры" writes (the whole game), started in the project folder or elsewhere, and the
// state the same scripted seconds of play leave.
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "engine/core/session/game_start_rules.h"
#include "engine/core/session/play_script.h"
#include "support/engine_frames.h"
#include "support/game_font.h"
#include "support/game_project.h"
#include "support/wine_session.h"

#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/project/project_settings.h"
#include "launch/game_export.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <memory>

using namespace vornik;
using namespace vornik::engine;

namespace {

const QString kWindowsEngineDir = QStringLiteral(VORNIK_WINDOWS_ENGINE_DIR);
// The maths library rounds a last bit differently per target: a few levels a channel at most.
constexpr int kMostLevels = 3;

const QStringList kMap{"############", "#P.H.C.A.W.#", "#..........#", "#.K..L..E..#", "#.S..V..D.Z#",
                       "############"};

// Copies the Windows engine's files (program, library, font) into the folder.
bool CopyWindowsEngine(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const QString &file : QDir(kWindowsEngineDir).entryList(QDir::Files)) {
        QFile::remove(JoinPath(folder, file));
        if (!QFile::copy(JoinPath(kWindowsEngineDir, file), JoinPath(folder, file)))
            return false;
    }
    return true;
}

} // namespace

class TestWindowsEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstFrame_data();
    void firstFrame();
    void scriptedPlay();

private:
    QString m_skip;
    std::unique_ptr<test::WineSession> m_wine;
};

void TestWindowsEngine::initTestCase()
{
    m_skip = test::WineSession::missing();
    if (m_skip.isEmpty() && !QFile::exists(JoinPath(kWindowsEngineDir, names::kEngine)))
        m_skip = QStringLiteral("no Windows engine in Система/Windows: it is built once the engine core is free of Qt");
    if (!m_skip.isEmpty())
        return;
    m_wine = std::make_unique<test::WineSession>();
    QVERIFY2(m_wine->failure().isEmpty(), qPrintable(m_wine->failure()));
    qInfo("wine prefix made in %lld ms", m_wine->prefixMilliseconds());
}

void TestWindowsEngine::init()
{
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(m_skip));
}

void TestWindowsEngine::firstFrame_data()
{
    QTest::addColumn<bool>("asExported");   // written by "Создать EXE игры"
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("inProjectFolder");   // whether it is started there
    QTest::newRow("3d.exe, Тест карты") << false << 1 << true;
    // Under another name it plays the whole game, whatever test the editor ran last.
    QTest::newRow("Запуск.exe") << true << 0 << true;
    // A shortcut or a file manager may start the game in a folder of its own.
    QTest::newRow("Запуск.exe, started elsewhere") << true << 0 << false;
}

void TestWindowsEngine::firstFrame()
{
    QFETCH(bool, asExported);
    QFETCH(int, level);
    QFETCH(bool, inProjectFolder);

    test::GameProject project;
    QVERIFY(project.isValid());
    QVERIFY(project.folder().contains(QStringLiteral("Игра")));
    project.drawMap("Карта1", kMap, project.addObjectsOfEveryKind());
    WriteTestLevel(project.folder(), 1);
    test::TestEditor &editor = project.editor();
    const QString windowsFolder = editor.install.systemFile(names::kWindowsEngineFolder);
    QVERIFY(CopyWindowsEngine(windowsFolder));
    QString program = JoinPath(windowsFolder, names::kEngine);
    if (asExported) {
        ExportGameExe(editor.context);
        program = JoinPath(project.folder(), names::kExportedEngine);
    }
    QVERIFY(QFile::exists(program));

    const QString shot = JoinPath(project.folder(), QStringLiteral("кадр.png"));
    QTemporaryDir elsewhere(QDir::tempPath() + QStringLiteral("/Ярлык-XXXXXX"));
    QVERIFY(elsewhere.isValid());
    // Wine reads a Linux path from its drive Z:, the Linux root; the engine writes it through the
    // wide file functions.
    const auto run = m_wine->run(program, {"--frame", shot}, inProjectFolder ? project.folder() : elsewhere.path());
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    qInfo("--frame under wine took %lld ms", run.milliseconds);

    // The game names its files from the project folder it was started in, as the messages show.
    const QString testsFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(project.folder()));
    const GameSession session(kStartedProjectFolder, level, test::GameFont());
    QImage expected;
    test::Render(session, expected);
    QVERIFY(QDir::setCurrent(testsFolder));
    const QImage drawn = QImage(shot).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), expected.size());
    int differing = 0;
    int mostLevels = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            const int levels = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                         std::abs(qBlue(a) - qBlue(b))});
            differing += levels > 0;
            mostLevels = std::max(mostLevels, levels);
        }
    qInfo("%d of %d pixels differ, by %d levels at most", differing, drawn.width() * drawn.height(), mostLevels);
    QVERIFY2(mostLevels <= kMostLevels, qPrintable(QString("%1 pixels differ, by up to %2 levels").arg(differing).arg(mostLevels)));
}

// The same few seconds of play (into the map, along it, turning, firing, picking a weapon) end in
// the same state on Linux and under wine.
void TestWindowsEngine::scriptedPlay()
{
    test::GameProject project;
    QVERIFY(project.isValid());
    project.drawMap("Карта1", kMap, project.addObjectsOfEveryKind());
    WriteTestLevel(project.folder(), 1);
    QFile script(JoinPath(project.folder(), "сценарий.txt"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("60 W\n20 W Right\n40 Up Space\n10 2\n30 Left\n50 D\n");
    script.close();
    const QStringList arguments{"--script", QStringLiteral("сценарий.txt")};

    QProcess linux;
    linux.setWorkingDirectory(project.folder());
    linux.start(JoinPath(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR), names::kEngine), arguments);
    QVERIFY(linux.waitForFinished(60000));
    QCOMPARE(linux.exitCode(), 0);
    const QByteArray linuxState = linux.readAllStandardOutput();

    test::TestEditor &editor = project.editor();
    const QString folder = editor.install.systemFile(names::kWindowsEngineFolder);
    QVERIFY(CopyWindowsEngine(folder));
    const auto run = m_wine->run(JoinPath(folder, names::kEngine), arguments, project.folder());
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    QVERIFY(linuxState.contains("screen playing"));
    QCOMPARE(QString::fromUtf8(run.output), QString::fromUtf8(linuxState));
}

QTEST_MAIN(TestWindowsEngine)
#include "tst_windows_engine.moc"
