// What launches and exports do around the checks: the question when the game would not start, the
// list they report to, the start point on the engine's command line, and the status bar line.
#include "core/checks/check_texts.h"
#include "core/checks/launch_checks.h"
#include "core/interaction/status_line.h"
#include "core/map/map_list.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/project/project_settings.h"
#include "core/text/text_file.h"
#include "launch/game_export.h"
#include "launch/launch_texts.h"
#include "launch/test_launch.h"
#include "support/error_of.h"
#include "support/game_project.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace vornik;

namespace {

// Keeps every Problems passed to showProblems, one entry per call, so the tests can count both the
// calls and the lines in each.
class RecordingView : public ProblemView {
public:
    std::vector<Problems> shown;
    void showProblems(const Problems &problems) override { shown.push_back(problems); }
};

// Records each status text in order, so the tests can check how many status lines were shown and
// what they said.
class RecordingStatus : public StatusLine {
public:
    QStringList lines;
    void showStatus(const QString &text) override { lines << text; }
};

// A playable Карта1 with a winning zone; "no player" and "no zone" take one of them away.
struct Launchable {
    test::GameProject project;
    RecordingView view;
    RecordingStatus status;

    // The middle row holds the player P and the zone Z. "no player" replaces it with "#..Z#" and
    // "no zone" with "#P..#", while any other text, such as "", keeps both.
    explicit Launchable(const QString &fault)
    {
        const QHash<QChar, QString> legend = project.addObjectsOfEveryKind();
        project.setSetting("Выход", "param", "1", "1");
        QStringList rows = {"#####", "#P.Z#", "#####"};
        if (fault == "no player")
            rows[1] = "#..Z#";
        if (fault == "no zone")
            rows[1] = "#P..#";
        project.drawMap("Карта1", rows, legend);
        test::TestEditor &editor = project.editor();
        // The first map is selected and SelectMap runs before any launch, so map tests have a
        // current map.
        editor.mapList.setSelected(1);
        SelectMap(editor.context);
        // Stand-ins for the engine the tests start and for what the export copies.
        for (const QString &file : {names::kEngine, names::kEngineLibrary})
            WriteFileBytes(editor.install.systemFile(file), file.toUtf8());
        QDir().mkpath(editor.install.systemFile(names::kWindowsEngineFolder));
        for (const QString &file : {names::kEngine, names::kEngineLibrary, QStringLiteral("DejaVuSans-Bold.ttf")})
            WriteFileBytes(editor.install.systemFile(JoinPath(names::kWindowsEngineFolder, file)), file.toUtf8());
        // The recording view and status are attached only after setup, so only what the launch
        // itself shows is recorded.
        editor.context.problemView = &view;
        editor.context.statusLine = &status;
        // Only what the launch asks counts.
        editor.dialogs.asked.clear();
    }
    test::TestEditor &editor() { return project.editor(); }
    QString folder() { return project.folder(); }
};

// "from a point" starts from (64, 32), which the expected "--start 64,32" argument matches. Any
// text not named here, such as "export", runs the export.
void run(test::TestEditor &editor, const QString &command)
{
    if (command == "map test")
        RunMapTest(editor.context);
    else if (command == "game test")
        RunGameTest(editor.context);
    else if (command == "from a point")
        RunMapTestFrom(editor.context, QPoint(64, 32));
    else
        ExportGameExe(editor.context);
}

} // namespace

class TestLaunchChecks : public QObject {
    Q_OBJECT

private slots:
    void questionOnlyWhenTheGameWouldNotStart_data();
    void questionOnlyWhenTheGameWouldNotStart();
    void startPointReachesOnlyTheEngine_data();
    void startPointReachesOnlyTheEngine();
    void engineThatDoesNotStartIsSaid();
    void exportSaysWhatItWrote();
};

// Three commands times four faults, plus the point start, give thirteen rows. Only a missing
// player asks the question; a missing zone is listed but the launch goes on. An answer of 1 means
// yes and 0 means no.
void TestLaunchChecks::questionOnlyWhenTheGameWouldNotStart_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("answer");   // -1: no question expected
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<int>("listed");   // lines shown in the list; 0 when the list is not shown

    for (const char *command : {"map test", "game test", "export"}) {
        const QString name = command;
        QTest::newRow(qPrintable(name + ", clean")) << name << "" << -1 << true << 0;
        QTest::newRow(qPrintable(name + ", no zone")) << name << "no zone" << -1 << true << 1;
        QTest::newRow(qPrintable(name + ", no player, played anyway")) << name << "no player" << 1 << true << 1;
        QTest::newRow(qPrintable(name + ", no player, stopped")) << name << "no player" << 0 << false << 1;
    }
    // The pointed spot places the player itself: no question.
    QTest::newRow("from a point, no player") << "from a point" << "no player" << -1 << true << 1;
}

void TestLaunchChecks::questionOnlyWhenTheGameWouldNotStart()
{
    QFETCH(QString, command);
    QFETCH(QString, fault);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QFETCH(int, listed);

    Launchable launchable(fault);
    test::TestEditor &editor = launchable.editor();
    WriteTestLevel(launchable.folder(), 7);
    // The yes or no answer is queued before the run, and only for rows that expect the question.
    if (answer >= 0)
        editor.dialogs.yesNoAnswers.push_back(answer == 1);

    run(editor, command);

    const QStringList question = {"yesno:" + check_texts::startAnyway({"Карта1: " + check_texts::noPlayer()})};
    QStringList asked = editor.dialogs.asked;
    // An export that goes on ends with its report of the files written.
    if (command == "export" && goesOn) {
        // takeLast removes the export's closing report, so what remains is compared with the
        // question alone.
        QVERIFY(!asked.isEmpty() && asked.takeLast().startsWith("message:Создание EXE игры"));
    }
    QCOMPARE(asked, answer >= 0 ? question : QStringList());
    // The problem list is shown at most once per run, and only when there are problems to list.
    QCOMPARE(int(launchable.view.shown.size()), listed > 0 ? 1 : 0);
    if (listed > 0)
        QCOMPARE(int(launchable.view.shown[0].size()), listed);
    const bool exported = QFile::exists(JoinPath(launchable.folder(), names::kExportedEngine));
    if (command == "export") {
        QCOMPARE(exported, goesOn);
        QCOMPARE(editor.shell.openedFolders.size(), goesOn ? 1 : 0);
    } else {
        QCOMPARE(editor.shell.started.size(), std::size_t(goesOn ? 1 : 0));
        // Stopped before anything was written.
        QCOMPARE(ReadTestLevel(launchable.folder()), goesOn ? (command == "game test" ? 0 : 1) : 7);
    }
    // Exactly one status line is shown when the command goes on, and none when it is stopped.
    QCOMPARE(launchable.status.lines.size(), goesOn ? 1 : 0);
}

void TestLaunchChecks::startPointReachesOnlyTheEngine_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("status");

    QTest::newRow("map test") << "map test" << QStringList() << "Тест карты «Карта1» (уровень 1) запущен в %1";
    QTest::newRow("game test") << "game test" << QStringList() << "Тест игры запущен в %1";
    QTest::newRow("from a point") << "from a point" << QStringList{"--start", "64,32"}
                                  << "Тест карты «Карта1» с точки 64, 32 запущен в %1";
}

// The point goes on the command line only: the project's files are as a plain map test leaves them.
void TestLaunchChecks::startPointReachesOnlyTheEngine()
{
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    QFETCH(QString, status);

    Launchable launchable("");
    test::TestEditor &editor = launchable.editor();
    // A first map test leaves the files as a plain map test writes them. Only after that are the
    // snapshots taken and the recorded starts and status lines cleared, so the checks see just the
    // second run.
    RunMapTest(editor.context);
    const QByteArray settings = ReadFileBytes(ProjectSettingsPath(launchable.folder()));
    const QByteArray map = ReadFileBytes(MapFilePath(launchable.folder(), "Карта1"));
    editor.shell.started.clear();
    launchable.status.lines.clear();

    run(editor, command);

    QCOMPARE(editor.shell.started.size(), std::size_t(1));
    QCOMPARE(editor.shell.started[0].arguments, arguments);
    // A game test is allowed to rewrite the settings, so only the map file is compared for it.
    if (command != "game test")
        QCOMPARE(ReadFileBytes(ProjectSettingsPath(launchable.folder())), settings);
    QCOMPARE(ReadFileBytes(MapFilePath(launchable.folder(), "Карта1")), map);
    QCOMPARE(launchable.status.lines, QStringList{status.arg(launchable.folder())});
    QVERIFY(!editor.dialogs.hasUnscripted());
}

void TestLaunchChecks::engineThatDoesNotStartIsSaid()
{
    Launchable launchable("");
    test::TestEditor &editor = launchable.editor();
    editor.shell.startFails = true;
    // The error names the engine's path under the installation's system folder. Both launch paths
    // raise the same text, once written out in full and once through launch_texts.
    const QString engine = SystemPath(editor.install.installFolder(), names::kEngine);
    QCOMPARE(test::ErrorOf([&] { RunMapTest(editor.context); }), "Не удалось запустить движок игры: " + engine);
    QCOMPARE(test::ErrorOf([&] { RunMapTestFrom(editor.context, QPoint(0, 0)); }), launch_texts::engineNotStarted(engine));
    // A failed start shows no status line.
    QVERIFY(launchable.status.lines.isEmpty());
}

void TestLaunchChecks::exportSaysWhatItWrote()
{
    Launchable launchable("");
    test::TestEditor &editor = launchable.editor();
    // The second export finds all three files already in place, so its status line writes nothing
    // and lists them as kept, in the same order as the first.
    ExportGameExe(editor.context);
    ExportGameExe(editor.context);
    const QString folder = launchable.folder();
    QCOMPARE(launchable.status.lines,
             QStringList({"Записано в " + folder + ": Запуск.exe, Engine_files.dll, DejaVuSans-Bold.ttf",
                          "Ничего не записано в " + folder +
                              "; уже были и оставлены: Запуск.exe, Engine_files.dll, DejaVuSans-Bold.ttf"}));
}

QTEST_MAIN(TestLaunchChecks)
#include "tst_launch_checks.moc"
