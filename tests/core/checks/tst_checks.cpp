// The checks before playing: each case makes one fault in a small playable project built from the
// real templates and expects exactly its line; the project as it is made gives none.
#include "core/checks/check.h"
#include "core/checks/check_texts.h"
#include "core/map/map_document.h"
#include "core/map/map_file.h"
#include "core/map/map_list.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"
#include "support/game_project.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <functional>

using namespace vornik;
namespace texts = vornik::check_texts;

namespace {

// The map every case draws and checks; Карта2 is added only by cases that need a second listed map
// or file.
const QString kMap1 = QStringLiteral("Карта1");
const QString kMap2 = QStringLiteral("Карта2");

// Карта1: walls round a player, a health pack, a door needing no card, a card and a winning zone.
const QStringList kRows = {"#####", "#P.Z#", "#HDK#", "#####"};
// The points match cells of 32 in kRows: 'P' in column 1 of row 1 is at (32, 32), 'Z' in column 3
// at (96, 32), 'H' and 'D' in row 2 at (32, 64) and (64, 64).
constexpr QPoint kPlayerAt(32, 32);
constexpr QPoint kZoneAt(96, 32);
constexpr QPoint kHealthAt(32, 64);
constexpr QPoint kDoorAt(64, 64);

// State one case works on: the project on disk with its editor, the legend from letters to the
// object tags made for them, and the scope the checks run in.
struct Fixture {
    test::GameProject project;
    QHash<QChar, QString> legend;
    // Whole game with no start point by default; cases set the first field false for a map test
    // and give a point to start from there.
    CheckScope scope{true, std::nullopt};

    test::TestEditor &editor() { return project.editor(); }
    QString folder() { return project.folder(); }
    // A letter outside the legend gives an empty tag, as QHash::value does.
    QString tag(char letter) const { return legend.value(QLatin1Char(letter)); }
    QString object(const QString &name, const QString &file) const { return project.objectFile(name, file); }
    // Draws Карта1 anew and shows it on the canvas, as selecting it would.
    void draw(const QStringList &rows)
    {
        project.drawMap(kMap1, rows, legend);
        showMap(kMap1);
    }
    void showMap(const QString &name)
    {
        // SelectMap runs on the context after the list points at the map, as when the user picks
        // the entry.
        editor().mapList.setSelected(editor().mapList.findText(name));
        SelectMap(editor().context);
    }
    // A copy added on the canvas and not saved.
    void place(char letter, QPoint at) { editor().map.add(at, tag(letter), nullptr); }
    // Gathers the input from the editor's current state, saved files and unsaved canvas alike,
    // then runs the checks on it.
    Problems check() { return RunChecks(GatherCheckInput(editor().context, scope)); }
};

// One row: make spoils the drawn project, expected builds the only lines the check may give,
// taking tags and paths from the same fixture.
struct Case {
    const char *name;
    std::function<void(Fixture &)> make;
    std::function<Problems(Fixture &)> expected;
};

// The lines as the list shows them, so a failure names what differs.
QStringList linesOf(const Problems &problems)
{
    QStringList lines;
    for (const Problem &problem : problems) {
        // The (-1, -1) only fills the value; the position column stays empty when the problem has
        // none.
        const QPoint position = problem.position.value_or(QPoint(-1, -1));
        lines << QStringLiteral("%1 | %2 | %3 | %4 | %5")
                     .arg(SeverityText(problem.severity), problem.map, problem.tag,
                          problem.position ? QStringLiteral("%1, %2").arg(position.x()).arg(position.y()) : QString(),
                          problem.text);
    }
    return lines;
}

// A problem on Карта1 tied to one object copy or point.
Problem at(Severity severity, const QString &tag, QPoint position, const QString &text)
{
    return {severity, kMap1, tag, position, text};
}

const std::vector<Case> &Cases()
{
    // Built once, so the data function and the test function see the same rows at the same
    // indexes.
    static const std::vector<Case> cases = {
        {"clean project", [](Fixture &) {}, [](Fixture &) { return Problems{}; }},
        {"no player",
         [](Fixture &f) { f.draw({"#####", "#..Z#", "#HDK#", "#####"}); },
         [](Fixture &) { return Problems{{Severity::Blocking, kMap1, {}, {}, texts::noPlayer()}}; }},
        {"no player, started from a point",
         [](Fixture &f) {
             f.draw({"#####", "#..Z#", "#HDK#", "#####"});
             // Started from a point, a map without a player is only a warning instead of blocking.
             f.scope = {false, QPoint(64, 32)};
         },
         [](Fixture &) { return Problems{{Severity::Warning, kMap1, {}, {}, texts::noPlayerFromPoint()}}; }},
        {"two players",
         [](Fixture &f) { f.draw({"#####", "#PPZ#", "#HDK#", "#####"}); },
         [](Fixture &f) { return Problems{at(Severity::Error, f.tag('P'), QPoint(64, 32), texts::extraPlayer())}; }},
        {"player inside a wall, unsaved",
         [](Fixture &f) { f.place('#', kPlayerAt + QPoint(8, 8)); },
         [](Fixture &f) { return Problems{at(Severity::Error, f.tag('P'), kPlayerAt, texts::playerInside(f.tag('#')))}; }},
        {"start point inside a door",
         [](Fixture &f) { f.scope = {false, kDoorAt}; },
         [](Fixture &f) { return Problems{at(Severity::Error, {}, kDoorAt, texts::playerInside(f.tag('D')))}; }},
        {"object no longer in the tree",
         [](Fixture &f) { f.editor().objectTree.remove(f.editor().objectTree.findText(f.tag('H'))); },
         [](Fixture &f) { return Problems{at(Severity::Error, f.tag('H'), kHealthAt, texts::notInObjectTree())}; }},
        {"object folder missing",
         [](Fixture &f) { QVERIFY(QDir(ObjectFolderPath(f.folder(), "Аптечка")).removeRecursively()); },
         [](Fixture &f) {
             // Removing the health pack's folder gives one error at its copy, naming the folder's
             // path.
             return Problems{at(Severity::Error, f.tag('H'), kHealthAt,
                                texts::missingObjectFolder(ObjectFolderPath(f.folder(), "Аптечка")))};
         }},
        {"settings file missing",
         [](Fixture &f) { QVERIFY(QFile::remove(f.object("Аптечка", names::kObjectSettings))); },
         [](Fixture &f) {
             return Problems{at(Severity::Error, f.tag('H'), kHealthAt,
                                texts::missingSettings(f.object("Аптечка", names::kObjectSettings)))};
         }},
        {"settings file unreadable",
         [](Fixture &f) {
             QVERIFY(QFile::remove(f.object("Аптечка", names::kObjectSettings)));
             // A folder put in the settings file's place makes it unreadable rather than missing.
             QVERIFY(QDir().mkdir(f.object("Аптечка", names::kObjectSettings)));
         },
         [](Fixture &f) {
             return Problems{at(Severity::Error, f.tag('H'), kHealthAt,
                                texts::unreadableSettings(f.object("Аптечка", names::kObjectSettings)))};
         }},
        {"wall texture missing",
         [](Fixture &f) { QVERIFY(QFile::remove(f.object("Кирпич", names::kObjectTexture))); },
         [](Fixture &f) {
             // Every wall uses the same texture, yet one line is expected, at (0, 0), the top-left
             // '#' of kRows.
             return Problems{at(Severity::Error, f.tag('#'), QPoint(0, 0),
                                texts::missingFile(f.object("Кирпич", names::kObjectTexture)))};
         }},
        {"icon that cannot be decoded",
         [](Fixture &f) { WriteFileBytes(f.object("Ключ", names::kObjectIcon), "not a picture"); },
         [](Fixture &f) {
             const QString icon = f.object("Ключ", names::kObjectIcon);
             // The text carries the image reader's own reason for refusing the bytes.
             return Problems{at(Severity::Error, f.tag('K'), QPoint(96, 64),
                                texts::undecodableFile(icon, "Unsupported image format"))};
         }},
        {"enemy picture missing",
         [](Fixture &f) {
             QVERIFY(QFile::remove(f.object("Солдат", names::kEnemyShootGif)));
             // kRows has no enemy, so a copy is placed; the line is expected at that copy.
             f.place('E', QPoint(64, 32));
         },
         [](Fixture &f) {
             return Problems{at(Severity::Error, f.tag('E'), QPoint(64, 32),
                                texts::missingFile(f.object("Солдат", names::kEnemyShootGif)))};
         }},
        {"weapon picture of a used weapon missing",
         [](Fixture &f) { QVERIFY(QFile::remove(f.object("Игрок", names::weaponPicture(1, 2)))); },
         [](Fixture &f) {
             // The player in kRows uses this weapon, so its missing picture is reported at the
             // player.
             return Problems{at(Severity::Error, f.tag('P'), kPlayerAt,
                                texts::missingFile(f.object("Игрок", names::weaponPicture(1, 2))))};
         }},
        {"audio object without its sound",
         [](Fixture &f) { f.place('S', QPoint(64, 32)); },
         [](Fixture &f) {
             // Placing the copy is the only change, and the clean project gives no error while
             // kRows has no 'S', so the object as made lacks its sound; the video case below works
             // the same way.
             return Problems{at(Severity::Error, f.tag('S'), QPoint(64, 32),
                                texts::missingSound(f.object("Сирена", names::kSoundSlot)))};
         }},
        {"video object without its clip",
         [](Fixture &f) { f.place('V', QPoint(64, 32)); },
         [](Fixture &f) {
             return Problems{at(Severity::Error, f.tag('V'), QPoint(64, 32),
                                texts::missingFile(f.object("Ролик", names::kObjectVideo)))};
         }},
        {"floor missing",
         [](Fixture &f) { QVERIFY(QFile::remove(FloorTexturePath(f.folder(), kMap1))); },
         [](Fixture &f) {
             // A map's own file gives a line with the map but no tag or position.
             return Problems{{Severity::Error, kMap1, {}, {}, texts::missingFile(FloorTexturePath(f.folder(), kMap1))}};
         }},
        {"menu picture missing, whole game only",
         [](Fixture &f) { QVERIFY(QFile::remove(MenuPicturePath(f.folder(), names::kMenuSave))); },
         [](Fixture &f) {
             // A menu picture belongs to the game, so the line has no map.
             return Problems{{Severity::Error, {}, {}, {}, texts::missingFile(MenuPicturePath(f.folder(), names::kMenuSave))}};
         }},
        {"menu picture missing, map test",
         [](Fixture &f) {
             QVERIFY(QFile::remove(MenuPicturePath(f.folder(), names::kMenuSave)));
             // The same missing picture gives nothing in a map test.
             f.scope = {false, std::nullopt};
         },
         [](Fixture &) { return Problems{}; }},
        {"door needs a level no card gives",
         [](Fixture &f) { f.project.setSetting("Дверь", "hel", "zdo", "2"); },
         [](Fixture &f) { return Problems{at(Severity::Error, f.tag('D'), kDoorAt, texts::doorWithoutCard(2))}; }},
        {"door opened by a higher card",
         [](Fixture &f) {
             // With the card's setting changed as well, the door's line from the case above goes
             // away.
             f.project.setSetting("Дверь", "hel", "zdo", "2");
             f.project.setSetting("Ключ", "par", "uro", "2");
         },
         [](Fixture &) { return Problems{}; }},
        {"card on an earlier map opens the door, map test",
         [](Fixture &f) {
             f.project.setSetting("Дверь", "hel", "zdo", "2");
             f.project.setSetting("Ключ", "par", "uro", "1");
             f.project.addMap(kMap2);
             // Карта2 comes after Карта1 in the list and has no card; the card stays on Карта1.
             f.project.drawMap(kMap2, {"#####", "#P.Z#", "#HD.#", "#####"}, f.legend);
             f.showMap(kMap2);
             // Tested as a map test on Карта2 with the same settings as the next case, where the
             // order of the maps holding the card is reversed.
             f.scope = {false, std::nullopt};
         },
         [](Fixture &) { return Problems{}; }},
        {"card only on a later map",
         [](Fixture &f) {
             f.project.setSetting("Дверь", "hel", "zdo", "2");
             f.project.setSetting("Ключ", "par", "uro", "1");
             f.project.addMap(kMap2);
             f.project.drawMap(kMap2, kRows, f.legend);
             // Карта1 is drawn last so it is the shown map, now without its card, while the card
             // sits on the later Карта2.
             f.draw({"#####", "#P.Z#", "#HD.#", "#####"});
         },
         [](Fixture &f) { return Problems{at(Severity::Error, f.tag('D'), kDoorAt, texts::doorWithoutCard(2))}; }},
        {"no zone",
         [](Fixture &f) { f.draw({"#####", "#P..#", "#HDK#", "#####"}); },
         [](Fixture &) { return Problems{{Severity::Error, kMap1, {}, {}, texts::noZone()}}; }},
        {"last map's zone does not win",
         [](Fixture &f) { f.project.setSetting("Выход", "param", "1", "0"); },
         [](Fixture &f) { return Problems{at(Severity::Warning, f.tag('Z'), kZoneAt, texts::lastZoneNotWinning())}; }},
        {"copy parked off the map",
         [](Fixture &f) { f.place('H', kOffMapPosition); },
         [](Fixture &f) { return Problems{at(Severity::Warning, f.tag('H'), kOffMapPosition, texts::parkedOffMap())}; }},
        {"copy beyond the map's size",
         [](Fixture &f) { f.place('H', QPoint(2000, 64)); },
         [](Fixture &f) {
             // The copy at x 2000 is flagged against a size of 2000, so a point equal to the size
             // already counts as outside.
             return Problems{at(Severity::Warning, f.tag('H'), QPoint(2000, 64), texts::outsideMap(QSize(2000, 2000)))};
         }},
        {"two copies on one point",
         [](Fixture &f) { f.place('H', kHealthAt); },
         [](Fixture &f) { return Problems{at(Severity::Warning, f.tag('H'), kHealthAt, texts::samePoint())}; }},
        {"listed map without a file",
         [](Fixture &f) { f.project.addMap(kMap2); },
         [](Fixture &f) {
             // addMap only lists the name; with no file drawn the map blocks the run.
             return Problems{{Severity::Blocking, kMap2, {}, {}, texts::missingMapFile(MapFilePath(f.folder(), kMap2))}};
         }},
        {"map file that cannot be read",
         [](Fixture &f) {
             f.project.addMap(kMap2);
             // A folder at the map file's path makes it unreadable.
             QVERIFY(QDir().mkdir(MapFilePath(f.folder(), kMap2)));
         },
         [](Fixture &f) {
             return Problems{{Severity::Blocking, kMap2, {}, {}, texts::unreadableMapFile(MapFilePath(f.folder(), kMap2))}};
         }},
        {"map file line that cannot be read",
         [](Fixture &f) {
             f.project.addMap(kMap2);
             f.project.drawMap(kMap2, kRows, f.legend);
             // The appended line is encoded like the rest of the file, and the expected error
             // quotes it as text.
             WriteFileBytes(MapFilePath(f.folder(), kMap2),
                            ReadFileBytes(MapFilePath(f.folder(), kMap2)).replace("\r\n18\r\n", "\r\n19\r\n") + EncodeCp1251("[Стена]x 5\r\n"));
         },
         [](Fixture &) { return Problems{{Severity::Error, kMap2, {}, {}, texts::unreadLine("[Стена]x 5")}}; }},
        {"map file not in the list",
         [](Fixture &f) { QVERIFY(QFile::copy(MapFilePath(f.folder(), kMap1), MapFilePath(f.folder(), "Подвал"))); },
         [](Fixture &f) {
             // A copy of Карта1's file under a name the list lacks is only a warning, with the
             // file name as its map.
             return Problems{{Severity::Warning, "Подвал", {}, {}, texts::mapNotInList(MapFilePath(f.folder(), "Подвал"))}};
         }},
    };
    return cases;
}

} // namespace

class TestChecks : public QObject {
    Q_OBJECT

private slots:
    void oneProblemEach_data();
    void oneProblemEach();
};

void TestChecks::oneProblemEach_data()
{
    QTest::addColumn<int>("index");
    // Each case becomes a row named after it and keyed by its index into Cases().
    for (int i = 0; i < int(Cases().size()); ++i)
        QTest::newRow(Cases()[i].name) << i;
}

void TestChecks::oneProblemEach()
{
    QFETCH(int, index);
    const Case &tested = Cases()[index];
    // A fresh project per row, so no case sees another's changes.
    Fixture fixture;
    QVERIFY(fixture.project.isValid());
    // The legend must be filled before draw, which turns kRows' letters into tags through it.
    fixture.legend = fixture.project.addObjectsOfEveryKind();
    // The base project's last zone wins; the "last map's zone does not win" case resets this to 0.
    fixture.project.setSetting("Выход", "param", "1", "1");
    // Cases change a project that is already drawn and shown on the canvas.
    fixture.draw(kRows);

    tested.make(fixture);
    const Problems found = fixture.check();
    // Built after make so that, like the found lines, they see the fixture as the case left it.
    const Problems expected = tested.expected(fixture);
    // Comparing the rendered lines makes a failure print both lists in full.
    QCOMPARE(linesOf(found), linesOf(expected));
    // The checks must run without raising any dialog the test did not script.
    QVERIFY(!fixture.editor().dialogs.hasUnscripted());
}

// QTEST_MAIN starts a full GUI application, unlike the GUI-less main of the other tests.
QTEST_MAIN(TestChecks)
#include "tst_checks.moc"
