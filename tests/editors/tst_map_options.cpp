// The map properties window over a project with two maps: what it shows of the current map, what
// its track, texture and size steps write, and what they leave alone.

#include "core/error/messages.h"
#include "core/map/map_document.h"
#include "core/map/map_list.h"
#include "core/media/qt_media_player.h"
#include "core/media/sound_slot.h"
#include "core/objects/picture_file.h"
#include "core/project/paths.h"
#include "editors/tmap_options.h"
#include "support/map_options_fixture.h"
#include "support/sine_wave.h"
#include "support/test_editor.h"
#include "widgets/picture_view.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

const QString kTrack = QStringLiteral("Фоновый трек:");
const QString kFloor = QStringLiteral("Текстура пола:");
const QString kCeiling = QStringLiteral("Текстура потолка:");

// QImage equality also compares formats, so only the actual picture is converted to ARGB32; a
// check passes only when the expected image is already ARGB32 with the same pixels.
bool Shows(const QImage &actual, const QImage &expected)
{
    return actual.convertToFormat(QImage::Format_ARGB32) == expected;
}

} // namespace

// Each slot builds its own MapFixture, so no window state, file or message carries over from one
// test to the next.
class TestMapOptions : public QObject {
    Q_OBJECT

private slots:
    void showReadsTheCurrentMap();
    void sizeFieldsFollowTheCanvas();
    void textureLoadedSavedOrDropped_data();
    void textureLoadedSavedOrDropped();
    void textureExportLeavesTheMap();
    void sizeSetOnlyForTheSelectedCurrentMap_data();
    void sizeSetOnlyForTheSelectedCurrentMap();
    void refusedSizeWritesNothing_data();
    void refusedSizeWritesNothing();
    void unreadTextureIsNotWrittenBack();
    void anotherCurrentMapRefusesWrites();
};

// Before open() the title carries no map name. open() adds the current map's name, disables the
// map list and loads that map's textures and track. close() enables the list again and clears the
// track.
void TestMapOptions::showReadsTheCurrentMap()
{
    MapFixture f;
    // Adds an mp3 next to the first map's wav, so the map has two track files; the check after
    // open() shows which of the two the window takes.
    PutBytes(f.track(kFirstMap, "mp3"), SineWave(440, 100));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Свойства карты"));
    QVERIFY(f.window.windowFlags().testFlag(Qt::Tool));
    QVERIFY(f.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Collects every group title and label text and sorts them, so the comparison covers the whole
    // set and fails on any caption that is added, dropped or renamed.
    QStringList captions;
    for (const QGroupBox *group : f.window.findChildren<QGroupBox *>())
        captions << group->title();
    for (const QLabel *label : f.window.findChildren<QLabel *>())
        captions << label->text();
    captions.sort();
    QCOMPARE(captions, QStringList({"Высота:", "Размеры:", "Текстура пола:", "Текстура потолка:", "Фоновый трек:",
                                    "Ширина:"}));

    f.window.open();
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Свойства карты: Первая"));
    QVERIFY(!f.mapList.isEnabled());
    QVERIFY(Shows(f.window.floorView().picture(), MapFixture::floor(kFirstMap)));
    QVERIFY(Shows(f.window.ceilingView().picture(), MapFixture::ceiling(kFirstMap)));
    // ".wav" comes after ".mp3" in the order of finding.
    QCOMPARE(f.window.track().currentFile(), f.track(kFirstMap, "wav"));
    // Nothing has been picked yet, so only the current file is set and no replacement is waiting.
    QCOMPARE(f.window.track().pendingFile(), QString());
    // Playing and stopping the loaded track must raise no message.
    f.click(kTrack, "Проиграть");
    f.click(kTrack, "Стоп");
    QCOMPARE(f.messages(), QStringList());

    f.window.close();
    QVERIFY(f.mapList.isEnabled());
    QCOMPARE(f.window.track().currentFile(), QString());
}

void TestMapOptions::sizeFieldsFollowTheCanvas()
{
    MapFixture f;
    // Before the first open() the fields still show 4000, not the 2000 canvas; they take the
    // canvas size only when the window is opened.
    QCOMPARE(f.window.widthField()->text(), QStringLiteral("4000"));
    QCOMPARE(f.window.heightField()->text(), QStringLiteral("4000"));
    QCOMPARE(f.editor.map.canvasSize(), QSize(2000, 2000));
    f.window.open();
    QCOMPARE(f.window.widthField()->text(), QStringLiteral("2000"));
    QCOMPARE(f.window.heightField()->text(), QStringLiteral("2000"));

    // What was typed and not saved gives way to the canvas at the next showing.
    f.setSize("123", "abc");
    // The canvas changes while the window is shut; the next open() must replace the typed "123"
    // and "abc" with 3000 and 1500.
    f.editor.map.setCanvasSize({3000, 1500});
    f.window.open();
    QCOMPARE(f.window.widthField()->text(), QStringLiteral("3000"));
    QCOMPARE(f.window.heightField()->text(), QStringLiteral("1500"));
}

void TestMapOptions::textureLoadedSavedOrDropped_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("saving");

    // Four rows: floor or ceiling, each either saved or closed without saving.
    QTest::newRow("floor saved") << kFloor << true;
    QTest::newRow("floor dropped") << kFloor << false;
    QTest::newRow("ceiling saved") << kCeiling << true;
    QTest::newRow("ceiling dropped") << kCeiling << false;
}

void TestMapOptions::textureLoadedSavedOrDropped()
{
    QFETCH(QString, group);
    QFETCH(bool, saving);
    MapFixture f;
    // The group decides which texture file may change and which must stay. For example, a floor
    // row may change FloorTexturePath and checks that the ceiling file still holds the fixture's
    // ceiling.
    const bool floor = group == kFloor;
    const QString changed = floor ? FloorTexturePath(f.project, kFirstMap) : CeilingTexturePath(f.project, kFirstMap);
    const QString other = floor ? CeilingTexturePath(f.project, kFirstMap) : FloorTexturePath(f.project, kFirstMap);
    // Read before any pick, so the checks below can show that neither a pick nor a dropped change
    // touches the file.
    const QByteArray changedBefore = BytesOf(changed);
    const QImage picked = Solid({64, 48}, qRgb(200, 30, 30));
    f.window.open();
    PictureView &view = floor ? f.window.floorView() : f.window.ceilingView();

    // A cancelled choice keeps the picture shown; a picked one (a bitmap here) shows at once.
    f.load(group, QString());
    QVERIFY(Shows(view.picture(), floor ? MapFixture::floor(kFirstMap) : MapFixture::ceiling(kFirstMap)));
    f.load(group, f.pickPicture("картинка.bmp", picked));
    QVERIFY(Shows(view.picture(), picked));
    // Picking only changes the view; nothing is written to disk until save().
    QCOMPARE(BytesOf(changed), changedBefore);

    if (saving)
        f.save();
    f.window.close();
    QCOMPARE(f.messages(), QStringList());
    if (saving) {
        // The file starts with the PNG signature, so a picked bitmap is written as PNG whatever
        // its own format was.
        QCOMPARE(BytesOf(changed).left(8), QByteArray("\x89PNG\r\n\x1a\n"));
        QVERIFY(Shows(ReadPicture(changed), picked));
    } else {
        QCOMPARE(BytesOf(changed), changedBefore);
    }
    QVERIFY(Shows(ReadPicture(other), floor ? MapFixture::ceiling(kFirstMap) : MapFixture::floor(kFirstMap)));
    f.window.open();
    // Reopening reloads from disk: the picked picture shows again only in the saved rows, so a
    // dropped pick is not kept in the window.
    QCOMPARE(Shows(view.picture(), picked), saving);
}

void TestMapOptions::textureExportLeavesTheMap()
{
    MapFixture f;
    const QByteArray ceilingBefore = BytesOf(CeilingTexturePath(f.project, kFirstMap));
    f.window.open();
    const QString exported = f.scratch.filePath("потолок.png");
    // Queues the path the fake file dialog returns to the next file question.
    f.editor.dialogs.fileAnswers.push_back(exported);
    f.click(kCeiling, "Сохранить");

    // The last question asked is a picture-save dialog, and the exported file holds the map's
    // ceiling while the map's own file keeps its bytes.
    QVERIFY(f.editor.dialogs.asked.last().startsWith("savepicture:"));
    QVERIFY(Shows(ReadPicture(exported), MapFixture::ceiling(kFirstMap)));
    QCOMPARE(BytesOf(CeilingTexturePath(f.project, kFirstMap)), ceilingBefore);
    QCOMPARE(f.messages(), QStringList());
}

void TestMapOptions::sizeSetOnlyForTheSelectedCurrentMap_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QSize>("canvas");

    // Only rows whose selected entry is the current map change the canvas. The other rows keep
    // 2000x2000, and in the last row the unparsable "шесть" and "-5" raise no message.
    QTest::newRow("selected entry is the current map") << kFirstMap << "3000" << "1500" << QSize(3000, 1500);
    // 1 is the smallest size accepted; refusedSizeWritesNothing shows 0 refused.
    QTest::newRow("a size of 1") << kFirstMap << "1" << "1" << QSize(1, 1);
    QTest::newRow("another entry selected") << kSecondMap << "3000" << "1500" << QSize(2000, 2000);
    QTest::newRow("another entry selected, fields not numbers") << kSecondMap << "шесть" << "-5" << QSize(2000, 2000);
}

void TestMapOptions::sizeSetOnlyForTheSelectedCurrentMap()
{
    QFETCH(QString, selected);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QSize, canvas);
    MapFixture f;
    f.select(selected);
    f.window.open();
    // The title names the selected entry even when it is not the current map.
    QCOMPARE(f.window.windowTitle(), "Свойства карты: " + selected);
    const QImage floor = Solid({8, 8}, qRgb(1, 2, 3));
    // Sets the floor picture directly, without going through the file dialog.
    f.window.floorView().setPicture(floor);
    f.load(kTrack, f.pickSound("Музыка.mp3"));
    f.setSize(width, height);

    f.save();
    QCOMPARE(f.messages(), QStringList());
    QCOMPARE(f.editor.map.canvasSize(), canvas);
    // The files are the current map's, whichever entry is selected.
    QVERIFY(Shows(ReadPicture(FloorTexturePath(f.project, kFirstMap)), floor));
    QVERIFY(Shows(ReadPicture(FloorTexturePath(f.project, kSecondMap)), MapFixture::floor(kSecondMap)));
    // The picked mp3 is written to the first map in every row, so texture and track steps run
    // regardless of which entry is selected.
    QCOMPARE(BytesOf(f.track(kFirstMap, "mp3")), f.pickedTrack);
    QCOMPARE(BytesOf(f.track(kSecondMap, "wav")), f.secondTrack);
    // A new size is a change of the map, so closing asks to save it; it is undone as one step.
    const bool resized = canvas != MapDocument::kDefaultCanvasSize;
    QCOMPARE(f.editor.project.mapModified, resized);
    if (resized) {
        QUndoStack &steps = f.editor.map.history().stack();
        QCOMPARE(steps.undoText(), QStringLiteral("изменение размера карты"));
        // One undo restores the size and clears mapModified, so the resize is a single step on the
        // stack.
        steps.undo();
        QCOMPARE(f.editor.map.canvasSize(), MapDocument::kDefaultCanvasSize);
        QVERIFY(!f.editor.project.mapModified);
    }
}

void TestMapOptions::refusedSizeWritesNothing_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("message");

    // When both fields are bad, only the width is named, so the width is checked first.
    QTest::newRow("letters in the width") << "12a" << "100" << messages::notValidInteger("12a");
    QTest::newRow("empty height") << "100" << "" << messages::notValidInteger("");
    QTest::newRow("both bad: the width is named") << "x" << "y" << messages::notValidInteger("x");
    // Zero and negative numbers parse but are refused as below one; the message carries both
    // values, e.g. (0, 100).
    QTest::newRow("zero width") << "0" << "100" << messages::canvasSizeBelowOne(0, 100);
    QTest::newRow("negative height") << "100" << "-5" << messages::canvasSizeBelowOne(100, -5);
}

void TestMapOptions::refusedSizeWritesNothing()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, message);
    MapFixture f;
    const QByteArray floorBefore = BytesOf(FloorTexturePath(f.project, kFirstMap));
    f.window.open();
    f.window.floorView().setPicture(Solid({8, 8}, qRgb(1, 2, 3)));
    f.load(kTrack, f.pickSound("Музыка.mp3"));
    f.setSize(width, height);

    f.save();
    // Exactly one message. The canvas, floor file and track list stay as they were, and the window
    // stays open.
    QCOMPARE(f.messages(), QStringList({"message:" + message}));
    QCOMPARE(f.editor.map.canvasSize(), QSize(2000, 2000));
    QCOMPARE(BytesOf(FloorTexturePath(f.project, kFirstMap)), floorBefore);
    // The mp3 is not written and the first map keeps its wav; the order is the one f.tracks()
    // returns.
    QCOMPARE(f.tracks(), QStringList({kSecondMap + ".wav", kFirstMap + ".wav"}));
    QCOMPARE(BytesOf(f.track(kFirstMap, "wav")), f.firstTrack);
    QVERIFY(f.window.isVisible());

    // Nothing typed or picked is lost: with the size put right the same save goes through.
    f.setSize("2500", "1200");
    f.save();
    // Still one message in all, so the corrected save raises none.
    QCOMPARE(f.messages().size(), 1);
    QCOMPARE(f.editor.map.canvasSize(), QSize(2500, 1200));
    // After the save goes through, the mp3 replaces the first map's wav, leaving one track per
    // map.
    QCOMPARE(f.tracks(), QStringList({kSecondMap + ".wav", kFirstMap + ".mp3"}));
    QVERIFY(Shows(ReadPicture(FloorTexturePath(f.project, kFirstMap)), Solid({8, 8}, qRgb(1, 2, 3))));
}

void TestMapOptions::unreadTextureIsNotWrittenBack()
{
    MapFixture f;
    const QString brokenFloor = FloorTexturePath(f.project, kSecondMap);
    // Puts bytes there that are not a picture.
    PutBytes(brokenFloor, "not a picture");
    // The first open shows the first map, so the floor view holds that map's floor before the
    // switch.
    f.window.open();

    f.window.close();
    f.select(kSecondMap);
    // Makes the second map current as well as selected, so this time the window reads from and
    // writes to it.
    f.editor.project.currentMap = kSecondMap;
    f.editor.map.setCanvasSize({900, 700});
    f.window.open();
    const QStringList shown = f.messages();
    QCOMPARE(shown.size(), 1);
    // One message that names the broken file. mapFilesUnread with an empty list must be the
    // leading text of the shown message.
    QVERIFY(shown[0].startsWith("message:" + messages::mapFilesUnread({})));
    QVERIFY(shown[0].contains(brokenFloor));
    QVERIFY(f.window.floorView().isEmpty());
    // The steps after the broken file ran all the same.
    QVERIFY(Shows(f.window.ceilingView().picture(), MapFixture::ceiling(kSecondMap)));
    // The 900 set before reopening fills the width field, though the floor read failed before it.
    QCOMPARE(f.window.widthField()->text(), QStringLiteral("900"));
    QCOMPARE(f.window.track().currentFile(), f.track(kSecondMap, "wav"));

    // The first map's floor, shown before, never reaches the second map's file.
    f.save();
    // The unreadable file keeps its bytes after the save, while the ceiling is still written
    // normally.
    QCOMPARE(BytesOf(brokenFloor), QByteArray("not a picture"));
    QVERIFY(Shows(ReadPicture(CeilingTexturePath(f.project, kSecondMap)), MapFixture::ceiling(kSecondMap)));
    // The save adds no message to the one raised on opening.
    QCOMPARE(f.messages().size(), 1);
}

void TestMapOptions::anotherCurrentMapRefusesWrites()
{
    MapFixture f;
    // Writes an empty file at the first map's map-file path before the window is opened.
    PutBytes(MapFilePath(f.project, kFirstMap), "");
    f.window.open();
    f.load(kTrack, f.pickSound("Музыка.mp3"));
    // The main menu's "Переименовать" stays available and renames the current map's files.
    f.editor.dialogs.inputAnswers.push_back("Новая");
    // RenameMap takes "Новая" from the queued input answer and makes it the current map, while the
    // window still shows the first map.
    RenameMap(f.editor.context);
    QCOMPARE(f.editor.project.currentMap, QStringLiteral("Новая"));
    // Read after the rename and before the refused steps, so the check below shows that none of
    // them touches the renamed floor.
    const QByteArray floorBefore = BytesOf(FloorTexturePath(f.project, "Новая"));
    // The refusal names the map the window shows, not the new current map.
    const QString refused = "message:" + messages::shownMapNotCurrent(kFirstMap);

    f.click(kTrack, "Удалить");
    f.setSize("100", "100");
    f.save();
    // Deleting the track and saving are each refused once; typing a size raises nothing.
    QCOMPARE(f.messages(), QStringList({refused, refused}));
    QCOMPARE(f.tracks(), QStringList({kSecondMap + ".wav", kFirstMap + ".wav"}));
    // No floor file is left under the old name after the rename, and the refused save does not
    // write one back.
    QVERIFY(!QFile::exists(FloorTexturePath(f.project, kFirstMap)));
    QCOMPARE(BytesOf(FloorTexturePath(f.project, "Новая")), floorBefore);
    QCOMPARE(f.editor.map.canvasSize(), QSize(2000, 2000));

    f.window.close();
    // Closing leaves nothing staged, so the mp3 picked before the rename is dropped.
    QCOMPARE(f.staged(), QStringList());
}

QTEST_MAIN(TestMapOptions)
#include "tst_map_options.moc"
