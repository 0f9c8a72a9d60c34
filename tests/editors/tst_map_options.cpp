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
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

const QString kFirst = QStringLiteral("Первая");
const QString kSecond = QStringLiteral("Вторая");
const QString kTrack = QStringLiteral("Фоновый трек:");
const QString kFloor = QStringLiteral("Текстура пола:");
const QString kCeiling = QStringLiteral("Текстура потолка:");

QByteArray BytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PutBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

// A picture told apart from the others by its size and colour.
QImage Solid(QSize size, QRgb colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

bool Shows(const QImage &actual, const QImage &expected)
{
    return actual.convertToFormat(QImage::Format_ARGB32) == expected;
}

// Two maps with textures of their own and a track each; the first is the current map, selected in
// the list. The scratch folder holds the files the user picks.
struct MapFixture {
    MapFixture()
    {
        project = editor.openBareProject();
        for (const QString &map : {kFirst, kSecond}) {
            editor.mapList.addSibling(0, map);
            WritePicture(floor(map), FloorTexturePath(project, map), "PNG");
            WritePicture(ceiling(map), CeilingTexturePath(project, map), "PNG");
        }
        PutBytes(track(kFirst, "wav"), firstTrack);
        PutBytes(track(kSecond, "wav"), secondTrack);
        select(kFirst);
        editor.project.currentMap = kFirst;
    }

    static QImage floor(const QString &map) { return Solid({20, map == kFirst ? 10 : 12}, qRgb(10, 120, 10)); }
    static QImage ceiling(const QString &map) { return Solid({map == kFirst ? 30 : 32, 16}, qRgba(40, 40, 200, 128)); }
    QString track(const QString &map, const QString &extension) const
    {
        return JoinPath(TracksFolderPath(project), map + "." + extension);
    }
    QStringList tracks() const { return QDir(TracksFolderPath(project)).entryList(QDir::Files, QDir::Name); }
    // The window stages in a folder of its own.
    QString stagingFolder() const { return JoinPath(editor.install.stagingFolder(), "Свойства карты"); }
    QStringList staged() const { return QDir(stagingFolder()).entryList(QDir::Files, QDir::Name); }
    QString pickSound(const QString &name) const
    {
        const QString path = scratch.filePath(name);
        PutBytes(path, pickedTrack);
        return path;
    }
    QString pickPicture(const QString &name, const QImage &picture) const
    {
        const QString path = scratch.filePath(name);
        picture.save(path);
        return path;
    }
    void select(const QString &map) { editor.mapList.setSelected(editor.mapList.findText(map)); }

    // The group's button, or with no group the "Сохранить" across the bottom.
    void click(const QString &group, const QString &text)
    {
        for (QPushButton *button : window.findChildren<QPushButton *>()) {
            QWidget *owner = button->parentWidget();
            const bool inGroup = group.isEmpty() ? owner == &window : owner->property("title").toString() == group;
            if (inGroup && button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable("no button " + group + " / " + text));
    }
    void load(const QString &group, const QString &picked)
    {
        editor.dialogs.fileAnswers.push_back(picked);
        click(group, QStringLiteral("Загрузить"));
    }
    void save() { click({}, QStringLiteral("Сохранить")); }
    void setSize(const QString &width, const QString &height)
    {
        window.widthField()->setText(width);
        window.heightField()->setText(height);
    }
    QStringList messages() const { return editor.dialogs.asked.filter("message:"); }

    const QByteArray firstTrack = SineWave(330, 150);
    const QByteArray secondTrack = SineWave(550, 150);
    const QByteArray pickedTrack = SineWave(660, 200);
    TestEditor editor;
    QString project;
    QTemporaryDir scratch;
    QWidget mapList;
    TMap_Options window{editor.context, nullptr, &mapList, std::make_unique<QtMediaPlayer>()};
};

} // namespace

class TestMapOptions : public QObject {
    Q_OBJECT

private slots:
    void showReadsTheCurrentMap();
    void sizeFieldsFollowTheCanvas();
    void trackLoadedAndSaved_data();
    void trackLoadedAndSaved();
    void trackLoadedAndDropped();
    void trackRemovedAtOnce();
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

void TestMapOptions::showReadsTheCurrentMap()
{
    MapFixture f;
    PutBytes(f.track(kFirst, "mp3"), SineWave(440, 100));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Свойства карты"));
    QVERIFY(f.window.windowFlags().testFlag(Qt::Tool));
    QVERIFY(f.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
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
    QVERIFY(Shows(f.window.floorView().picture(), MapFixture::floor(kFirst)));
    QVERIFY(Shows(f.window.ceilingView().picture(), MapFixture::ceiling(kFirst)));
    // ".wav" comes after ".mp3" in the order of finding.
    QCOMPARE(f.window.track().currentFile(), f.track(kFirst, "wav"));
    QCOMPARE(f.window.track().pendingFile(), QString());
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
    QCOMPARE(f.window.widthField()->text(), QStringLiteral("4000"));
    QCOMPARE(f.window.heightField()->text(), QStringLiteral("4000"));
    QCOMPARE(f.editor.map.canvasSize(), QSize(2000, 2000));
    f.window.open();
    QCOMPARE(f.window.widthField()->text(), QStringLiteral("2000"));
    QCOMPARE(f.window.heightField()->text(), QStringLiteral("2000"));

    // What was typed and not saved gives way to the canvas at the next showing.
    f.setSize("123", "abc");
    f.editor.map.setCanvasSize({3000, 1500});
    f.window.open();
    QCOMPARE(f.window.widthField()->text(), QStringLiteral("3000"));
    QCOMPARE(f.window.heightField()->text(), QStringLiteral("1500"));
}

void TestMapOptions::trackLoadedAndSaved_data()
{
    QTest::addColumn<QString>("oldExtension");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("saved");

    QTest::newRow(".wav replaced by .mp3") << "wav" << "Музыка.mp3" << "Первая.mp3";
    QTest::newRow("no track before") << "" << "Музыка.wma" << "Первая.wma";
    QTest::newRow("upper-case extension") << "mid" << "МУЗЫКА.WAV" << "Первая.wav";
}

void TestMapOptions::trackLoadedAndSaved()
{
    QFETCH(QString, oldExtension);
    QFETCH(QString, picked);
    QFETCH(QString, saved);
    MapFixture f;
    QFile::remove(f.track(kFirst, "wav"));
    if (!oldExtension.isEmpty())
        PutBytes(f.track(kFirst, oldExtension), f.firstTrack);
    f.window.open();

    f.load(kTrack, f.pickSound(picked));
    QCOMPARE(f.editor.dialogs.asked.first(),
             QStringLiteral("open:Поддерживаемые форматы|*.mp3;*.wav;*.wave;*.mid;*.midi;*.wma"));
    const QString staged = JoinPath(f.stagingFolder(), kFirst + "." + picked.section('.', -1));
    QCOMPARE(f.window.track().pendingFile(), staged);
    QCOMPARE(f.window.track().currentFile(), staged);
    QCOMPARE(BytesOf(staged), f.pickedTrack);

    f.save();
    QCOMPARE(f.messages(), QStringList());
    QCOMPARE(f.tracks(), QStringList({kSecond + ".wav", saved}));
    QCOMPARE(BytesOf(JoinPath(TracksFolderPath(f.project), saved)), f.pickedTrack);
    QCOMPARE(BytesOf(f.track(kSecond, "wav")), f.secondTrack);
    QCOMPARE(f.staged(), QStringList());
    QCOMPARE(f.window.track().currentFile(), JoinPath(TracksFolderPath(f.project), saved));
    QCOMPARE(f.window.track().pendingFile(), QString());
    QVERIFY(f.window.isVisible());
}

void TestMapOptions::trackLoadedAndDropped()
{
    MapFixture f;
    f.window.open();
    f.load(kTrack, f.pickSound("Музыка.mp3"));
    f.load(kTrack, f.pickSound("Музыка.wma"));
    QCOMPARE(f.staged(), QStringList({kFirst + ".mp3", kFirst + ".wma"}));

    f.window.close();
    QCOMPARE(f.staged(), QStringList());
    QCOMPARE(f.tracks(), QStringList({kSecond + ".wav", kFirst + ".wav"}));
    QCOMPARE(BytesOf(f.track(kFirst, "wav")), f.firstTrack);
    f.window.open();
    QCOMPARE(f.window.track().currentFile(), f.track(kFirst, "wav"));
}

void TestMapOptions::trackRemovedAtOnce()
{
    MapFixture f;
    PutBytes(f.track(kFirst, "wma"), f.firstTrack);
    f.window.open();
    f.load(kTrack, f.pickSound("Музыка.mp3"));

    f.click(kTrack, "Удалить");
    QCOMPARE(f.tracks(), QStringList({kSecond + ".wav"}));
    QCOMPARE(f.window.track().currentFile(), QString());
    QCOMPARE(f.window.track().pendingFile(), QString());
    // Nothing is pending any more: a save brings no track back, closing removes the staged copy.
    f.save();
    f.window.close();
    QCOMPARE(f.tracks(), QStringList({kSecond + ".wav"}));
    QCOMPARE(BytesOf(f.track(kSecond, "wav")), f.secondTrack);
    QCOMPARE(f.staged(), QStringList());
    f.window.open();
    QCOMPARE(f.window.track().currentFile(), QString());
    QCOMPARE(f.messages(), QStringList());
}

void TestMapOptions::textureLoadedSavedOrDropped_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("saving");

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
    const bool floor = group == kFloor;
    const QString changed = floor ? FloorTexturePath(f.project, kFirst) : CeilingTexturePath(f.project, kFirst);
    const QString other = floor ? CeilingTexturePath(f.project, kFirst) : FloorTexturePath(f.project, kFirst);
    const QByteArray changedBefore = BytesOf(changed);
    const QImage picked = Solid({64, 48}, qRgb(200, 30, 30));
    f.window.open();
    PictureView &view = floor ? f.window.floorView() : f.window.ceilingView();

    // A cancelled choice keeps the picture shown; a picked one (a bitmap here) shows at once.
    f.load(group, QString());
    QVERIFY(Shows(view.picture(), floor ? MapFixture::floor(kFirst) : MapFixture::ceiling(kFirst)));
    f.load(group, f.pickPicture("картинка.bmp", picked));
    QVERIFY(Shows(view.picture(), picked));
    QCOMPARE(BytesOf(changed), changedBefore);

    if (saving)
        f.save();
    f.window.close();
    QCOMPARE(f.messages(), QStringList());
    if (saving) {
        QCOMPARE(BytesOf(changed).left(8), QByteArray("\x89PNG\r\n\x1a\n"));
        QVERIFY(Shows(ReadPicture(changed), picked));
    } else {
        QCOMPARE(BytesOf(changed), changedBefore);
    }
    QVERIFY(Shows(ReadPicture(other), floor ? MapFixture::ceiling(kFirst) : MapFixture::floor(kFirst)));
    f.window.open();
    QCOMPARE(Shows(view.picture(), picked), saving);
}

void TestMapOptions::textureExportLeavesTheMap()
{
    MapFixture f;
    const QByteArray ceilingBefore = BytesOf(CeilingTexturePath(f.project, kFirst));
    f.window.open();
    const QString exported = f.scratch.filePath("потолок.png");
    f.editor.dialogs.fileAnswers.push_back(exported);
    f.click(kCeiling, "Сохранить");

    QVERIFY(f.editor.dialogs.asked.last().startsWith("savepicture:"));
    QVERIFY(Shows(ReadPicture(exported), MapFixture::ceiling(kFirst)));
    QCOMPARE(BytesOf(CeilingTexturePath(f.project, kFirst)), ceilingBefore);
    QCOMPARE(f.messages(), QStringList());
}

void TestMapOptions::sizeSetOnlyForTheSelectedCurrentMap_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QSize>("canvas");

    QTest::newRow("selected entry is the current map") << kFirst << "3000" << "1500" << QSize(3000, 1500);
    QTest::newRow("a size of 1") << kFirst << "1" << "1" << QSize(1, 1);
    QTest::newRow("another entry selected") << kSecond << "3000" << "1500" << QSize(2000, 2000);
    QTest::newRow("another entry selected, fields not numbers") << kSecond << "шесть" << "-5" << QSize(2000, 2000);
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
    QCOMPARE(f.window.windowTitle(), "Свойства карты: " + selected);
    const QImage floor = Solid({8, 8}, qRgb(1, 2, 3));
    f.window.floorView().setPicture(floor);
    f.load(kTrack, f.pickSound("Музыка.mp3"));
    f.setSize(width, height);

    f.save();
    QCOMPARE(f.messages(), QStringList());
    QCOMPARE(f.editor.map.canvasSize(), canvas);
    QVERIFY(!f.editor.project.mapModified);
    // The files are the current map's, whichever entry is selected.
    QVERIFY(Shows(ReadPicture(FloorTexturePath(f.project, kFirst)), floor));
    QVERIFY(Shows(ReadPicture(FloorTexturePath(f.project, kSecond)), MapFixture::floor(kSecond)));
    QCOMPARE(BytesOf(f.track(kFirst, "mp3")), f.pickedTrack);
    QCOMPARE(BytesOf(f.track(kSecond, "wav")), f.secondTrack);
}

void TestMapOptions::refusedSizeWritesNothing_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("message");

    QTest::newRow("letters in the width") << "12a" << "100" << messages::notValidInteger("12a");
    QTest::newRow("empty height") << "100" << "" << messages::notValidInteger("");
    QTest::newRow("both bad: the width is named") << "x" << "y" << messages::notValidInteger("x");
    QTest::newRow("zero width") << "0" << "100" << messages::canvasSizeBelowOne(0, 100);
    QTest::newRow("negative height") << "100" << "-5" << messages::canvasSizeBelowOne(100, -5);
}

void TestMapOptions::refusedSizeWritesNothing()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, message);
    MapFixture f;
    const QByteArray floorBefore = BytesOf(FloorTexturePath(f.project, kFirst));
    f.window.open();
    f.window.floorView().setPicture(Solid({8, 8}, qRgb(1, 2, 3)));
    f.load(kTrack, f.pickSound("Музыка.mp3"));
    f.setSize(width, height);

    f.save();
    QCOMPARE(f.messages(), QStringList({"message:" + message}));
    QCOMPARE(f.editor.map.canvasSize(), QSize(2000, 2000));
    QCOMPARE(BytesOf(FloorTexturePath(f.project, kFirst)), floorBefore);
    QCOMPARE(f.tracks(), QStringList({kSecond + ".wav", kFirst + ".wav"}));
    QCOMPARE(BytesOf(f.track(kFirst, "wav")), f.firstTrack);
    QVERIFY(f.window.isVisible());

    // Nothing typed or picked is lost: with the size put right the same save goes through.
    f.setSize("2500", "1200");
    f.save();
    QCOMPARE(f.messages().size(), 1);
    QCOMPARE(f.editor.map.canvasSize(), QSize(2500, 1200));
    QCOMPARE(f.tracks(), QStringList({kSecond + ".wav", kFirst + ".mp3"}));
    QVERIFY(Shows(ReadPicture(FloorTexturePath(f.project, kFirst)), Solid({8, 8}, qRgb(1, 2, 3))));
}

void TestMapOptions::unreadTextureIsNotWrittenBack()
{
    MapFixture f;
    const QString brokenFloor = FloorTexturePath(f.project, kSecond);
    PutBytes(brokenFloor, "not a picture");
    f.window.open();

    f.window.close();
    f.select(kSecond);
    f.editor.project.currentMap = kSecond;
    f.editor.map.setCanvasSize({900, 700});
    f.window.open();
    const QStringList shown = f.messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].startsWith("message:" + messages::mapFilesUnread({})));
    QVERIFY(shown[0].contains(brokenFloor));
    QVERIFY(f.window.floorView().isEmpty());
    // The steps after the broken file ran all the same.
    QVERIFY(Shows(f.window.ceilingView().picture(), MapFixture::ceiling(kSecond)));
    QCOMPARE(f.window.widthField()->text(), QStringLiteral("900"));
    QCOMPARE(f.window.track().currentFile(), f.track(kSecond, "wav"));

    // The first map's floor, shown before, never reaches the second map's file.
    f.save();
    QCOMPARE(BytesOf(brokenFloor), QByteArray("not a picture"));
    QVERIFY(Shows(ReadPicture(CeilingTexturePath(f.project, kSecond)), MapFixture::ceiling(kSecond)));
    QCOMPARE(f.messages().size(), 1);
}

void TestMapOptions::anotherCurrentMapRefusesWrites()
{
    MapFixture f;
    PutBytes(MapFilePath(f.project, kFirst), "");
    f.window.open();
    f.load(kTrack, f.pickSound("Музыка.mp3"));
    // The main menu's "Переименовать" stays available and renames the current map's files.
    f.editor.dialogs.inputAnswers.push_back("Новая");
    RenameMap(f.editor.context);
    QCOMPARE(f.editor.project.currentMap, QStringLiteral("Новая"));
    const QByteArray floorBefore = BytesOf(FloorTexturePath(f.project, "Новая"));
    const QString refused = "message:" + messages::shownMapNotCurrent(kFirst);

    f.click(kTrack, "Удалить");
    f.setSize("100", "100");
    f.save();
    QCOMPARE(f.messages(), QStringList({refused, refused}));
    QCOMPARE(f.tracks(), QStringList({kSecond + ".wav", kFirst + ".wav"}));
    QVERIFY(!QFile::exists(FloorTexturePath(f.project, kFirst)));
    QCOMPARE(BytesOf(FloorTexturePath(f.project, "Новая")), floorBefore);
    QCOMPARE(f.editor.map.canvasSize(), QSize(2000, 2000));

    f.window.close();
    QCOMPARE(f.staged(), QStringList());
}

QTEST_MAIN(TestMapOptions)
#include "tst_map_options.moc"
