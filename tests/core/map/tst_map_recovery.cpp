#include "core/map/map_document.h"
#include "core/map/map_file.h"
#include "core/map/map_list.h"
#include "core/map/map_operations.h"
#include "core/map/map_autosave.h"
#include "core/map/map_recovery.h"
#include "core/project/paths.h"
#include "core/project/project_save.h"
#include "core/text/text_file.h"
#include "support/error_of.h"
#include "support/test_editor.h"
#include "support/write_faults.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>

using namespace vornik;
using vornik::test::DiskFault;
using vornik::test::ErrorOf;
using vornik::test::InjectedDiskFault;
using vornik::test::TestEditor;

namespace {

const QString kWall = QStringLiteral("[Стена]Кирпич");

// The test program run with this argument and a project folder autosaves in a loop until killed.
constexpr char kAutosaveLoop[] = "--autosave-loop";
const QString kLoopMap = QStringLiteral("Карта1");
constexpr int kLoopEntries = 20000;

// Generation g of the looping autosave: a canvas 2000 + g wide with its entries in column g, so
// that a file holding parts of two generations cannot pass for either.
void fillGeneration(MapDocument &map, int generation)
{
    MapDocument::BulkChange bulk(map);
    map.clear();
    map.setCanvasSize(QSize(2000 + generation, 2000));
    for (int i = 0; i < kLoopEntries; ++i)
        map.add(QPoint(generation, i), kWall, nullptr);
}

QByteArray generationBytes(int generation)
{
    MapDocument map;
    fillGeneration(map, generation);
    return FormatMapFile(map.canvasSize(), map.entries());
}

int autosaveLoop(const QString &projectFolder)
{
    MapDocument map;
    for (int generation = 1;; ++generation) {
        fillGeneration(map, generation);
        WriteMapRecovery(projectFolder, kLoopMap, map);
        // The parent's random wait starts after the first or the second write, however slowly
        // this program runs.
        if (generation <= 2) {
            std::fputs("written\n", stdout);
            std::fflush(stdout);
        }
    }
}

// A project with the wall Кирпич and the maps Карта1 (one wall at (0, 0)) and Карта2 (one wall
// at (32, 0)), Карта1 selected and loaded as opening the project leaves it.
struct RecoveryFixture {
    RecoveryFixture()
    {
        editor.openBareProject();
        editor.addObject(QStringLiteral("Стена"), QStringLiteral("Кирпич"));
        for (const auto &[name, x] : {std::pair{QStringLiteral("Карта1"), 0}, std::pair{QStringLiteral("Карта2"), 32}}) {
            editor.mapList.addSibling(0, name);
            MapDocument map;
            map.add(QPoint(x, 0), kWall, nullptr);
            WriteFileBytes(MapFilePath(folder(), name), FormatMapFile(map.canvasSize(), map.entries()));
        }
        editor.mapList.setSelected(1);
        SelectMap(editor.context);
    }

    QString folder() const { return editor.project.projectFolder; }
    QString recovery(const QString &map) const { return MapRecoveryPath(folder(), map); }

    // Changes the current map as the canvas would (a wall at (64, 64), canvas 3000 × 1000) and lets
    // the autosave run.
    void changeAndAutosave()
    {
        AddPlacedObject(editor.context, 64, 64, kWall);
        editor.map.setCanvasSize(QSize(3000, 1000));
        editor.project.mapModified = true;
        QVERIFY(AutosaveMap(editor.context));
    }

    QByteArray canvasBytes() const { return FormatMapFile(editor.map.canvasSize(), editor.map.entries()); }

    TestEditor editor;
};

enum class Leaving { SaveMap, FailedSaveMap, DiscardOnSwitch, SaveOnSwitch, LeaveSaving, LeaveWithoutSaving };

} // namespace

Q_DECLARE_METATYPE(Leaving)

class TestMapRecovery : public QObject {
    Q_OBJECT

private slots:
    void autosaveWritesOnlyUnsavedChanges_data();
    void autosaveWritesOnlyUnsavedChanges();
    void openingOffersTheRecoveredCanvas_data();
    void openingOffersTheRecoveredCanvas();
    void recoveryGoesWithTheChanges_data();
    void recoveryGoesWithTheChanges();
    void killedAutosaveLeavesAWholeFile();
    void failedAutosaveIsToldOnce();
};

void TestMapRecovery::autosaveWritesOnlyUnsavedChanges_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("written");
    QTest::newRow("modified") << true << true;
    QTest::newRow("unmodified") << false << false;
}

void TestMapRecovery::autosaveWritesOnlyUnsavedChanges()
{
    QFETCH(bool, modified);
    QFETCH(bool, written);
    RecoveryFixture fixture;
    const QString mapFile = MapFilePath(fixture.folder(), "Карта1");
    const QByteArray saved = ReadFileBytes(mapFile);
    AddPlacedObject(fixture.editor.context, 64, 64, kWall);
    fixture.editor.project.mapModified = modified;

    QCOMPARE(AutosaveMap(fixture.editor.context), written);

    QCOMPARE(QFile::exists(fixture.recovery("Карта1")), written);
    if (written)
        QCOMPARE(ReadFileBytes(fixture.recovery("Карта1")), fixture.canvasBytes());
    // The map file itself is never touched by the autosave.
    QCOMPARE(ReadFileBytes(mapFile), saved);
}

void TestMapRecovery::openingOffersTheRecoveredCanvas_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("Yes restores") << true;
    QTest::newRow("No discards") << false;
}

void TestMapRecovery::openingOffersTheRecoveredCanvas()
{
    QFETCH(bool, restore);
    RecoveryFixture fixture;
    TestEditor &editor = fixture.editor;
    // A crash while Карта2 had changes: its recovery file is left, the map file is the old one.
    editor.mapList.setSelected(2);
    SelectMap(editor.context);
    fixture.changeAndAutosave();
    const QByteArray recovered = fixture.canvasBytes();
    // The project opened again: its first map on the canvas, the recovery file as the crash left it.
    editor.project.mapModified = false;
    editor.mapList.setSelected(1);
    SelectMap(editor.context);
    WriteFileBytes(fixture.recovery("Карта2"), recovered);

    editor.dialogs.yesNoAnswers = {restore};
    OfferMapRecovery(editor.context);

    QCOMPARE(editor.dialogs.asked, QStringList{"yesno:Восстановить несохранённые изменения карты «Карта2»?"});
    QVERIFY(!editor.dialogs.hasUnscripted());
    if (restore) {
        QCOMPARE(editor.project.currentMap, QStringLiteral("Карта2"));
        QCOMPARE(editor.mapList.selected(), 2);
        QCOMPARE(fixture.canvasBytes(), recovered);
        QVERIFY(editor.project.mapModified);
        QVERIFY(QFile::exists(fixture.recovery("Карта2")));
    } else {
        QCOMPARE(editor.project.currentMap, QStringLiteral("Карта1"));
        QCOMPARE(fixture.canvasBytes(), ReadFileBytes(MapFilePath(fixture.folder(), "Карта1")));
        QVERIFY(!editor.project.mapModified);
        QVERIFY(!QFile::exists(fixture.recovery("Карта2")));
    }
}

void TestMapRecovery::recoveryGoesWithTheChanges_data()
{
    QTest::addColumn<Leaving>("leaving");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("kept");
    QTest::newRow("map saved") << Leaving::SaveMap << QList<bool>{} << false;
    QTest::newRow("map save failed") << Leaving::FailedSaveMap << QList<bool>{} << true;
    QTest::newRow("switch, changes saved") << Leaving::SaveOnSwitch << QList<bool>{true} << false;
    QTest::newRow("switch, changes dropped") << Leaving::DiscardOnSwitch << QList<bool>{false} << false;
    QTest::newRow("project left saved") << Leaving::LeaveSaving << QList<bool>{true} << false;
    QTest::newRow("project left unsaved") << Leaving::LeaveWithoutSaving << QList<bool>{false} << false;
}

void TestMapRecovery::recoveryGoesWithTheChanges()
{
    QFETCH(Leaving, leaving);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, kept);
    RecoveryFixture fixture;
    TestEditor &editor = fixture.editor;
    fixture.changeAndAutosave();
    editor.dialogs.yesNoAnswers.assign(answers.begin(), answers.end());

    switch (leaving) {
    case Leaving::SaveMap:
        SaveMap(editor.context, "Карта1");
        break;
    case Leaving::FailedSaveMap: {
        InjectedDiskFault full(DiskFault::NoSpace, 0);
        QVERIFY(!ErrorOf([&] { SaveMap(editor.context, "Карта1"); }).isEmpty());
        break;
    }
    case Leaving::SaveOnSwitch:
    case Leaving::DiscardOnSwitch:
        editor.mapList.setSelected(2);
        SelectMap(editor.context);
        break;
    case Leaving::LeaveSaving:
    case Leaving::LeaveWithoutSaving:
        OfferToSaveProject(editor.context);
        break;
    }

    QCOMPARE(QFile::exists(fixture.recovery("Карта1")), kept);
    QVERIFY(editor.dialogs.yesNoAnswers.empty());
    QVERIFY(!editor.dialogs.hasUnscripted());
}

// A full disk is told at the first failed autosave, not every minute after it; once a write goes
// through again, the next failure is told again.
void TestMapRecovery::failedAutosaveIsToldOnce()
{
    RecoveryFixture fixture;
    TestEditor &editor = fixture.editor;
    AddPlacedObject(editor.context, 64, 64, kWall);
    editor.project.mapModified = true;
    MapAutosave autosave(editor.context);
    const auto failingMinutes = [&autosave](int minutes) {
        InjectedDiskFault full(DiskFault::NoSpace, 0);
        for (int minute = 0; minute < minutes; ++minute)
            autosave.run();
    };

    failingMinutes(3);
    QCOMPARE(editor.dialogs.asked.size(), 1);
    QVERIFY(editor.dialogs.asked.first().startsWith("message:"));
    autosave.run();
    QCOMPARE(ReadFileBytes(fixture.recovery("Карта1")), fixture.canvasBytes());
    failingMinutes(2);
    QCOMPARE(editor.dialogs.asked, QStringList(2, editor.dialogs.asked.first()));
    QVERIFY(!editor.dialogs.hasUnscripted());
}

void TestMapRecovery::killedAutosaveLeavesAWholeFile()
{
    TestEditor editor;
    const QString folder = editor.openBareProject();
    const QString recovery = MapRecoveryPath(folder, kLoopMap);
    int lastGeneration = 0;
    bool written = false;
    for (int round = 0; round < 40; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kAutosaveLoop), folder});
        QVERIFY(child.waitForStarted());
        // Every other round lets the loop get past its first write, so that a slow machine
        // still kills it in the middle of later ones.
        const qsizetype writesAwaited = round % 2 == 0 ? 1 : 2;
        QByteArray told;
        while (told.count('\n') < writesAwaited) {
            QVERIFY(child.waitForReadyRead(60000));
            told += child.readAllStandardOutput();
        }
        QTest::qSleep(QRandomGenerator::global()->bounded(20, 250));
        child.kill();
        QVERIFY(child.waitForFinished());
        // Once written, the recovery file is replaced, never missing.
        if (written)
            QVERIFY2(QFile::exists(recovery), qPrintable(QStringLiteral("missing after round %1").arg(round)));
        if (!QFile::exists(recovery))
            continue;
        written = true;

        // Whole files only: the generation the canvas width names, and every byte of it.
        const QByteArray bytes = ReadFileBytes(recovery);
        const int generation = bytes.left(bytes.indexOf('\r')).toInt() - 2000;
        QVERIFY2(generation >= 1, bytes.left(40).constData());
        QVERIFY2(bytes == generationBytes(generation), qPrintable(QStringLiteral("torn in round %1").arg(round)));
        lastGeneration = std::max(lastGeneration, generation);
    }
    QVERIFY2(lastGeneration > 1, "the looping autosave never got past its first write");
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kAutosaveLoop) == 0)
        return autosaveLoop(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestMapRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_map_recovery.moc"
