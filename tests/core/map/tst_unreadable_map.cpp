/*
 * Checks that a map whose file cannot be read is never written over by a later save, for two ways
 * of loading it and three ways of saving. An injected read fault on Карта1's file makes the load
 * fail, yet the editor still switches to that map with an empty canvas, and the user then draws on
 * it. Each save must show exactly one refusal that carries the read error. It must leave both map
 * files byte for byte as they were, and still write the project's lists where that kind of save
 * writes them. Once the fault is lifted, the map loads again and its next save goes through.
 */
#include "core/map/map_document.h"
#include "core/map/map_list.h"
#include "core/map/map_operations.h"
#include "core/project/open_project_file.h"
#include "core/project/paths.h"
#include "core/project/project_save.h"
#include "core/text/text_file.h"
#include "support/error_of.h"
#include "support/read_faults.h"
#include "support/test_editor.h"

#include <QtTest>

#include <optional>

using namespace vornik;
using vornik::test::ErrorOf;
using vornik::test::FakeDialogs;
using vornik::test::InjectedReadFault;
using vornik::test::TestEditor;

namespace {

// How the unreadable map becomes the current one: by opening the whole project, or by selecting it
// in the map list after the other map was shown.
enum class Opening { OpenProject, SwitchToMap };
// The three paths that write a modified map: saving the project, answering yes when switching to
// another map, and answering yes when asked to save before closing.
enum class Saving { SaveProject, SwitchAwayWithSaving, CloseWithSaving };

// One wall line of a map file, where %1 takes the x position; the files are written in CP1251
// through EncodeCp1251.
const QString kWallLine = QStringLiteral("[Стена]Кирпич %1 0\r\n");

// A project of two maps, "Карта1" with a wall at (0, 0) and "Карта2" with one at (32, 0), its
// lists written as a saved project has them.
struct UnreadableFixture {
    UnreadableFixture()
    {
        editor.openBareProject();
        editor.addObject("Стена", "Кирпич");
        int x = 0;
        for (const QString &name : {QStringLiteral("Карта1"), QStringLiteral("Карта2")}) {
            editor.mapList.addSibling(0, name);
            // Each file is a three-line header followed by one wall, the first map's at x 0 and
            // the second's at x 32; loadedXs later tells the maps apart by these positions.
            WriteFileBytes(mapFile(name), "2000\r\n2000\r\n0\r\n" + EncodeCp1251(kWallLine.arg(x)));
            x += 32;
        }
        // Writing both lists makes the folder look like a saved project, so OpenProjectFile and
        // the later map-list check have real files to work on.
        editor.objectTree.save(ObjectListPath(folder()));
        editor.mapList.save(MapListPath(folder()));
    }

    QString folder() const { return editor.project.projectFolder; }
    QString mapFile(const QString &name) const { return MapFilePath(folder(), name); }
    // Selecting the row alone loads nothing; SelectMap is what switches maps. Row 1 is Карта1 and
    // row 2 is Карта2, as the checks after each click show.
    void click(int item)
    {
        editor.mapList.setSelected(item);
        SelectMap(editor.context);
    }
    // A wall drawn on the canvas, the map then holding unsaved changes.
    void drawWall(int x)
    {
        editor.project.currentObjectKind = "Стена";
        editor.project.currentObjectName = "Кирпич";
        AddPlacedObject(editor.context, x, 0);
        // Set by hand so that the save paths see changes to write.
        editor.project.mapModified = true;
    }
    QList<int> loadedXs() const
    {
        QList<int> xs;
        for (const PlacedObject &entry : editor.map.entries())
            xs << entry.position.x();
        return xs;
    }
    // The messages shown so far that begin with the text.
    QStringList messagesStarting(const QString &text) const
    {
        return editor.dialogs.asked.filter(QRegularExpression(
            QStringLiteral("^message:") + QRegularExpression::escape(text)));
    }

    TestEditor editor;
};

} // namespace

class TestUnreadableMap : public QObject {
    Q_OBJECT

private slots:
    void unreadableMapIsNotSavedOver_data();
    void unreadableMapIsNotSavedOver();
};

void TestUnreadableMap::unreadableMapIsNotSavedOver_data()
{
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<Saving>("saving");

    QTest::newRow("open project, save project") << Opening::OpenProject << Saving::SaveProject;
    QTest::newRow("open project, switch away") << Opening::OpenProject << Saving::SwitchAwayWithSaving;
    QTest::newRow("open project, close with saving") << Opening::OpenProject << Saving::CloseWithSaving;
    QTest::newRow("switch to map, save project") << Opening::SwitchToMap << Saving::SaveProject;
    QTest::newRow("switch to map, switch away") << Opening::SwitchToMap << Saving::SwitchAwayWithSaving;
    QTest::newRow("switch to map, close with saving") << Opening::SwitchToMap << Saving::CloseWithSaving;
}

void TestUnreadableMap::unreadableMapIsNotSavedOver()
{
    QFETCH(Opening, opening);
    QFETCH(Saving, saving);

    UnreadableFixture f;
    FakeDialogs &dialogs = f.editor.dialogs;
    const QByteArray saved = ReadFileBytes(f.mapFile("Карта1"));
    const QByteArray otherSaved = ReadFileBytes(f.mapFile("Карта2"));
    if (opening == Opening::SwitchToMap)
        f.click(2);

    // The fault lasts only while the optional holds it; reset() below lifts it before the files
    // are compared, so the comparison can read them.
    std::optional<InjectedReadFault> fault(std::in_place, f.mapFile("Карта1"));
    const QString loadError = ErrorOf([&] {
        if (opening == Opening::OpenProject) {
            // A scripted "no" for the yes/no question that opening the project may ask;
            // hasUnscripted at the end checks that no question went unanswered.
            dialogs.yesNoAnswers = {false};
            OpenProjectFile(f.editor.context, JoinPath(f.folder(), "Игра.fps"));
        } else {
            f.click(1);
        }
    });
    QVERIFY2(loadError.startsWith(QStringLiteral("Не удалось прочитать карту «Карта1»")), qPrintable(loadError));
    QVERIFY2(loadError.contains(QStringLiteral("Permission denied")), qPrintable(loadError));
    // The failed load still makes Карта1 current with an empty map, which is what lets a later
    // save reach its file at all.
    QCOMPARE(f.editor.project.currentMap, QStringLiteral("Карта1"));
    QVERIFY(f.editor.map.isEmpty());

    // The user draws on the empty canvas, then saves; the project's lists are saved as usual.
    f.drawWall(64);
    // Deleted so that the check further down shows whether this kind of save writes the lists
    // again.
    QVERIFY(QFile::remove(MapListPath(f.folder())));
    dialogs.asked.clear();
    switch (saving) {
    case Saving::SaveProject:
        SaveProject(f.editor.context);
        break;
    case Saving::SwitchAwayWithSaving:
        dialogs.yesNoAnswers = {true};
        f.click(2);
        QCOMPARE(dialogs.asked.first(), QStringLiteral("yesno:Сохранить изменения карты?"));
        // Saying yes on the switch still loads the other map, whose wall is at 32.
        QCOMPARE(f.loadedXs(), QList<int>({32}));
        break;
    case Saving::CloseWithSaving:
        dialogs.yesNoAnswers = {true};
        OfferToSaveProject(f.editor.context);
        QCOMPARE(dialogs.asked.first(), QStringLiteral("yesno:Сохранить изменения проекта?"));
        break;
    }
    const QStringList refusals = f.messagesStarting(QStringLiteral("Карта «Карта1» не сохранена"));
    // Exactly one refusal per save, whichever path made it.
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().contains(QStringLiteral("Permission denied")), qPrintable(refusals.first()));
    fault.reset();
    QCOMPARE(ReadFileBytes(f.mapFile("Карта1")), saved);
    QCOMPARE(ReadFileBytes(f.mapFile("Карта2")), otherSaved);
    // Switching away writes only the map, so only then does the deleted list stay missing.
    QCOMPARE(QFile::exists(MapListPath(f.folder())), saving != Saving::SwitchAwayWithSaving);

    // Readable again: the map loads its wall, and its next save is written.
    dialogs.asked.clear();
    f.click(1);
    QCOMPARE(f.loadedXs(), QList<int>({0}));
    f.drawWall(96);
    SaveProject(f.editor.context);
    // The saved file holds both the wall loaded from disk and the one drawn at 96, so the earlier
    // refusal did not stick once the map was readable.
    QCOMPARE(ReadFileBytes(f.mapFile("Карта1")),
             "2000\r\n2000\r\n1\r\n" + EncodeCp1251(kWallLine.arg(0) + kWallLine.arg(96)));
    QVERIFY(f.messagesStarting(QStringLiteral("Карта «Карта1» не сохранена")).isEmpty());
    QVERIFY(!dialogs.hasUnscripted());
}

QTEST_MAIN(TestUnreadableMap)
#include "tst_unreadable_map.moc"
