// The enemy editor over a project made from the templates: its two texture slots, each a still
// picture or an animated GIF, the flags that tell the engine which, and its settings.

#include "core/catalogue/kinds.h"
#include "core/objects/picture_file.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "editors/enemy_editor.h"
#include "editors/enemy_textures.h"
#include "editors/settings_block.h"
#include "support/editor_controls.h"
#include "support/editor_driver.h"
#include "support/expected_files.h"
#include "support/object_editor_fixture.h"
#include "support/picture_samples.h"
#include "support/solid_frames_gif.h"
#include "widgets/picture_view.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

using namespace vornik;
using namespace vornik::test;

namespace {

const QString kFirst = QStringLiteral("Солдат");
const QString kSecond = QStringLiteral("Статуя");
const QString kWalkGroup = QStringLiteral("Текстура (ходьбы)");
const QString kShootGroup = QStringLiteral("Текстура (стрельбы)");
const QString kMaskGroup = QStringLiteral("Маска (для определения столкновений):");
// Each GIF frame is filled with one of these colours, so the first pixel of a shown frame tells
// which frame it is.
const QList<QRgb> kThreeColours = {qRgb(250, 0, 0), qRgb(0, 250, 0), qRgb(0, 0, 250)};

// Builds the settings section that the save ends with: a1 for the walking slot and a2 for the
// shooting one. 1 is expected for a GIF texture and 0 for a still PNG.
QStringList Flags(int walking, int shooting)
{
    return {"[param]", "a1=" + QString::number(walking), "a2=" + QString::number(shooting)};
}

struct EnemyFixture : EditorDriver {
    EnemyFixture() : EditorDriver(kinds::kEnemy) {}

    // Index 0 is the walking slot and index 1 the shooting one, as the tests pick them from the
    // group.
    EnemyTextureSlot &slot(int index) const { return static_cast<TP_Vrag &>(*window).textures().slot(index); }
    // The section the flags are written in, last of the settings file.
    QStringList flagLines(const QString &name) const { return settingsLines(name).mid(settingsLines(name).size() - 3); }
};

// The timer that steps the slot's preview.
QTimer *PreviewTimer(const EnemyTextureSlot &slot)
{
    // Returns the first QTimer child found. Where a slot could hold more than one,
    // stillEnemyAfterAnimatedOne checks every timer child instead.
    return slot.findChild<QTimer *>();
}

// Steps the preview one frame, as its timer does when it fires; false when it is not running.
bool NextFrame(const EnemyTextureSlot &slot)
{
    QTimer *timer = PreviewTimer(slot);
    if (timer == nullptr || !timer->isActive())
        return false;
    // A timer event with the timer's own id makes the QTimer emit its timeout now, so the preview
    // steps without waiting for the interval.
    QTimerEvent fired(timer->timerId());
    QCoreApplication::sendEvent(timer, &fired);
    return true;
}

// The frames the slot's view shows over the next `count` steps of its preview, each as the counter
// that drew it and the colour of its first pixel.
QList<QPair<int, QRgb>> ShownFrames(const EnemyTextureSlot &slot, int count)
{
    QList<QPair<int, QRgb>> shown;
    // Each change of the view's picture records the frame counter and the first pixel, at the
    // moment of drawing.
    const QMetaObject::Connection watch = QObject::connect(&slot.view(), &PictureView::pictureChanged, [&] {
        shown.append({slot.frameCounter(), slot.view().picture().pixel(0, 0)});
    });
    // The loop stops early once the timer is not running, so fewer than count frames may come
    // back.
    for (int step = 0; step < count && NextFrame(slot); ++step) {
    }
    // The lambda holds references to this function's locals, so it must be disconnected before
    // they go out of scope.
    QObject::disconnect(watch);
    return shown;
}

// The most memory the test has held so far.
qint64 PeakMemoryKilobytes()
{
    // getrusage reports the peak resident set, which is in kilobytes on Linux. It only ever rises,
    // so a load shows up only if it goes above the previous peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestEnemyEditor : public QObject {
    Q_OBJECT

private slots:
    void window();
    void templateEnemyAnimatesAndSavesItsGifsAsRead();
    void missingFlagsMeanBothGifs();
    void pickedTextureTakesItsSlot_data();
    void pickedTextureTakesItsSlot();
    void threeFrameGifCycles();
    void stillEnemyAfterAnimatedOne();
    void unreadablePickedTexture();
    void oneUnreadableTexture_data();
    void oneUnreadableTexture();
    void oversizedTexturesRefused_data();
    void oversizedTexturesRefused();
};

void TestEnemyEditor::window()
{
    EnemyFixture f;
    ObjectEditor &window = *f.window;
    // Before any object is opened, the title ends at its colon; opening an object appends its
    // name.
    QCOMPARE(window.windowTitle(), QStringLiteral("Настройка врага:"));
    // The window can be resized, since its minimum and maximum sizes differ.
    QVERIFY(window.minimumSize() != window.maximumSize());
    QStringList groups;
    for (const QGroupBox *group : window.findChildren<QGroupBox *>())
        groups << group->title();
    // Both lists are sorted, so the groups are compared regardless of the order findChildren
    // returns them in.
    groups.sort();
    QStringList expected{"Иконка", kMaskGroup, kWalkGroup, kShootGroup, "Звук стрельбы:", "Настройка", "Личный блокнот:"};
    expected.sort();
    QCOMPARE(groups, expected);
    // The enemy editor has no plain texture view; its pictures live in the two slots.
    QCOMPARE(window.textureView(), nullptr);
    QStringList labels;
    for (const QLabel *label : window.settings()->findChildren<QLabel *>())
        labels << label->text();
    QCOMPARE(labels, QStringList({"Здоровье", "Частота стрельбы:", "Наносимы урон игроку:"}));
    for (int slot = 0; slot < EnemyTextures::kSlotCount; ++slot)
        QCOMPARE(f.slot(slot).view().size(), QSize(128, 128));

    f.fixture.addObject(kinds::kEnemy, kFirst);
    f.open(kFirst);
    QCOMPARE(window.windowTitle(), "Настройка врага: " + kFirst);
    f.asked().clear();
    // Loading without a path still records the dialog each group raises, so the record shows the
    // sound filter and the picture dialog.
    f.load("Звук стрельбы:", QString());
    QCOMPARE(f.asked(), QStringList({"open:Поддерживаемые форматы|*.mp3;*.wav;*.wave;*.mid;*.midi;*.wma"}));
    f.load(kShootGroup, QString());
    QVERIFY(f.asked().last().startsWith("openpicture:Common Graphic Files|"));
    // Afterwards the shooting slot is still a GIF.
    QVERIFY(f.slot(1).isGif());
}

void TestEnemyEditor::templateEnemyAnimatesAndSavesItsGifsAsRead()
{
    EnemyFixture f;
    f.fixture.addObject(kinds::kEnemy, kFirst);
    // The template's GIF bytes are kept, so the save can be checked to write them back unchanged.
    const QByteArray walking = ReadFileBytes(f.file(kFirst, names::kEnemyWalkGif));
    const QByteArray shooting = ReadFileBytes(f.file(kFirst, names::kEnemyShootGif));

    f.open(kFirst);
    QCOMPARE(f.asked().filter("message:"), QStringList());
    QList<QImage> firstFrames;
    for (int index = 0; index < EnemyTextures::kSlotCount; ++index) {
        const EnemyTextureSlot &slot = f.slot(index);
        QVERIFY(slot.isGif());
        QVERIFY(slot.isAnimating());
        // Each preview starts on frame 0 as soon as the enemy is opened.
        QCOMPARE(slot.frameCounter(), 0);
        firstFrames << slot.view().picture();
        QVERIFY(!firstFrames.last().isNull());
    }
    // The template's frames differ, so each preview soon shows another picture than its first.
    for (int index = 0; index < EnemyTextures::kSlotCount; ++index) {
        // The first step shows the first frame again; a later one shows another.
        int steps = 0;
        while (steps < 10 && NextFrame(f.slot(index)) && f.slot(index).view().picture() == firstFrames[index])
            ++steps;
        QVERIFY(f.slot(index).view().picture() != firstFrames[index]);
    }
    const QList<QLineEdit *> fields = {qobject_cast<QLineEdit *>(f.window->settings()->control(0)),
                                       qobject_cast<QLineEdit *>(f.window->settings()->control(1)),
                                       qobject_cast<QLineEdit *>(f.window->settings()->control(2))};
    // The template's settings show 100, 30 and 10 in the three fields.
    QCOMPARE(fields[0]->text() + "," + fields[1]->text() + "," + fields[2]->text(), QStringLiteral("100,30,10"));
    fields[0]->setText("250");
    // Text that is not a number is kept as typed and saved as "bro=часто".
    fields[1]->setText("часто");
    fields[2]->setText("5");
    // The picked mask's size, 33 × 17, decides the mask lines written first.
    f.load(kMaskGroup, f.pickPicture("маска.bmp", TranslucentPattern(33, 17, 3), "PNG"));
    // Without a settings file the save's own order shows.
    QFile::remove(f.file(kFirst, names::kObjectSettings));

    f.save();
    QCOMPARE(f.asked().filter("message:"), QStringList());
    // With no settings file left, the save writes the mask, then the "[hel]" section, then the
    // flags. Both slots hold the template's GIFs, so the flags are 1 and 1.
    QCOMPARE(f.settingsLines(kFirst), masLines(33, 17) + QStringList({"[hel]", "zdo=250", "bro=часто", "yro=5"}) + Flags(1, 1));
    // The GIFs are written back exactly as read, and no PNG is made for either slot.
    QCOMPARE(ReadFileBytes(f.file(kFirst, names::kEnemyWalkGif)), walking);
    QCOMPARE(ReadFileBytes(f.file(kFirst, names::kEnemyShootGif)), shooting);
    QVERIFY(!QFile::exists(f.file(kFirst, names::kEnemyWalkPng)));
    QVERIFY(!QFile::exists(f.file(kFirst, names::kEnemyShootPng)));
    // The preview goes on after the save and while the window is hidden.
    f.window->close();
    QVERIFY(f.slot(0).isAnimating());
    QVERIFY(f.slot(1).isAnimating());
}

void TestEnemyEditor::missingFlagsMeanBothGifs()
{
    EnemyFixture f;
    f.fixture.addObject(kinds::kEnemy, kFirst);
    f.fixture.addObject(kinds::kEnemy, kSecond);
    // The second enemy has still PNG textures and flags 0 and 0, so opening it turns both slots
    // into stills.
    WriteTextLines(f.file(kSecond, names::kObjectSettings), {"[param]", "a1=0", "a2=0"});
    TranslucentPattern(8, 8, 1).save(f.file(kSecond, names::kEnemyWalkPng), "PNG");
    TranslucentPattern(8, 8, 2).save(f.file(kSecond, names::kEnemyShootPng), "PNG");
    // Two settings for the first enemy. The first has no flags section, and the second has an
    // empty a1 and a non-numeric a2. Both are read as GIFs in both slots and saved back with both
    // flags set to 1.
    const QStringList stored[] = {masLines(32, 32) + QStringList({"[hel]", "zdo=1"}),
                                  masLines(32, 32) + QStringList({"[hel]", "zdo=1", "[param]", "a1=", "a2=два"})};
    for (const QStringList &lines : stored) {
        // The still enemy first, so the flags cannot be left over from the one opened before.
        f.open(kSecond);
        QVERIFY(!f.slot(0).isGif());
        WriteTextLines(f.file(kFirst, names::kObjectSettings), lines);
        f.open(kFirst);
        QCOMPARE(f.asked().filter("message:"), QStringList());
        for (int index = 0; index < EnemyTextures::kSlotCount; ++index) {
            QVERIFY(f.slot(index).isGif());
            QVERIFY(f.slot(index).isAnimating());
        }
        f.save();
        QCOMPARE(f.flagLines(kFirst), Flags(1, 1));
    }
}

void TestEnemyEditor::pickedTextureTakesItsSlot_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<bool>("gif");
    QTest::addColumn<QStringList>("flags");

    // Only the picked slot's flag changes. A PNG in the walking slot gives a1=0 and keeps a2=1.
    QTest::newRow("png into the walking slot") << kWalkGroup << "шаг.png" << false << Flags(0, 1);
    QTest::newRow("png into the shooting slot") << kShootGroup << "выстрел.png" << false << Flags(1, 0);
    QTest::newRow("gif into the shooting slot") << kShootGroup << "выстрел.gif" << true << Flags(1, 1);
    // The extension decides GIF or still whatever its case, and only in the file name. A dot in a
    // folder or earlier in the name does not count.
    QTest::newRow("upper-case GIF") << kWalkGroup << "Ходьба.GIF" << true << Flags(1, 1);
    QTest::newRow("gif in a folder with a dot") << kWalkGroup << "a.b/x.gif" << true << Flags(1, 1);
    QTest::newRow("png in a folder named like a gif") << kWalkGroup << "кадры.gif/x.png" << false << Flags(0, 1);
    QTest::newRow("png with a dot in its name") << kShootGroup << "враг.v2.png" << false << Flags(1, 0);
}

void TestEnemyEditor::pickedTextureTakesItsSlot()
{
    QFETCH(QString, group);
    QFETCH(QString, picked);
    QFETCH(bool, gif);
    QFETCH(QStringList, flags);
    EnemyFixture f;
    f.fixture.addObject(kinds::kEnemy, kFirst);
    const int index = group == kWalkGroup ? 0 : 1;
    const QString animated = f.file(kFirst, index == 0 ? names::kEnemyWalkGif : names::kEnemyShootGif);
    const QString still = f.file(kFirst, index == 0 ? names::kEnemyWalkPng : names::kEnemyShootPng);
    const QByteArray templateGif = ReadFileBytes(animated);
    // The GIF pick has three solid 6 × 4 frames, and the still pick is a 40 × 30 PNG. Either way,
    // the shown picture can be told apart from the template's.
    const QByteArray pickedGif = SolidFramesGif(kThreeColours, {6, 4});
    const QImage pickedStill = TranslucentPattern(40, 30, 7);
    f.open(kFirst);

    // GIF rows hand over the raw bytes, and still rows a picture encoded as PNG.
    f.load(group, gif ? f.pick(picked, pickedGif) : f.pickPicture(picked, pickedStill, "PNG"));
    EnemyTextureSlot &slot = f.slot(index);
    QCOMPARE(slot.isGif(), gif);
    QCOMPARE(slot.isAnimating(), gif);
    // A GIF slot shows what ReadPicture reads from the picked file; a still slot shows the picked
    // picture itself.
    QVERIFY(SamePixels(slot.view().picture(), gif ? ReadPicture(f.scratch.filePath(picked), "gif") : pickedStill));
    QVERIFY(f.slot(1 - index).isAnimating());
    // Nothing is written before "Сохранить".
    QCOMPARE(ReadFileBytes(animated), templateGif);
    QVERIFY(!QFile::exists(still));

    // A GIF pick overwrites the slot's GIF and writes no PNG. A still pick writes the slot's PNG
    // and leaves the template GIF in place, with the flag alone telling which one counts.
    f.save();
    QCOMPARE(f.asked().filter("message:"), QStringList());
    QCOMPARE(f.flagLines(kFirst), flags);
    if (gif) {
        QCOMPARE(ReadFileBytes(animated), pickedGif);
        QVERIFY(!QFile::exists(still));
    } else {
        QVERIFY(SamePixels(ReadPicture(still, "PNG"), pickedStill));
        QCOMPARE(ReadFileBytes(animated), templateGif);
    }

    // Reopening reads the slot's kind back from the saved flag.
    f.open(kFirst);
    QCOMPARE(f.slot(index).isGif(), gif);
    QCOMPARE(f.slot(index).isAnimating(), gif);
    if (!gif)
        QVERIFY(SamePixels(f.slot(index).view().picture(), pickedStill));
}

void TestEnemyEditor::threeFrameGifCycles()
{
    EnemyFixture f;
    f.fixture.addObject(kinds::kEnemy, kFirst);
    f.open(kFirst);
    // Three 5 × 3 frames, each in one of the three colours.
    f.load(kShootGroup, f.pick("три.gif", SolidFramesGif(kThreeColours, {5, 3})));
    const EnemyTextureSlot &slot = f.slot(1);
    QCOMPARE(slot.frameCounter(), 0);
    QCOMPARE(slot.view().picture().pixel(0, 0), kThreeColours[0]);

    // A frame every tenth of a second.
    QCOMPARE(PreviewTimer(slot)->interval(), 100);
    // Five steps show the counter wrapping after the third frame: 0, 1, 2, 0, 1, each with its own
    // colour.
    const QList<QPair<int, QRgb>> shown = ShownFrames(slot, 5);
    const QList<QPair<int, QRgb>> expected = {{0, kThreeColours[0]}, {1, kThreeColours[1]}, {2, kThreeColours[2]},
                                              {0, kThreeColours[0]}, {1, kThreeColours[1]}};
    QCOMPARE(shown, expected);

    // The texture's "Сохранить" exports the frame shown at that moment, whole.
    const QString exported = f.scratch.filePath("кадр.png");
    // The save dialog's answer is scripted, so the export lands in the scratch folder.
    f.fixture.editor.dialogs.fileAnswers.push_back(exported);
    f.click(kShootGroup, "Сохранить");
    QVERIFY(f.asked().last().startsWith("savepicture:"));
    const QImage written = ReadPicture(exported);
    // The export keeps the frame's 5 × 3 size. Every pixel has one of the three colours, so it is
    // a single frame and not a mix.
    QCOMPARE(written.size(), QSize(5, 3));
    QImage frame(written.size(), QImage::Format_RGB32);
    frame.fill(written.pixel(0, 0));
    QVERIFY(kThreeColours.contains(written.pixel(0, 0)));
    QVERIFY(SamePixels(written, frame));
}

void TestEnemyEditor::stillEnemyAfterAnimatedOne()
{
    EnemyFixture f;
    f.fixture.addObject(kinds::kEnemy, kFirst);
    f.fixture.addObject(kinds::kEnemy, kSecond);
    const QImage walking = TranslucentPattern(20, 24, 4);
    const QImage shooting = TranslucentPattern(24, 20, 5);
    walking.save(f.file(kSecond, names::kEnemyWalkPng), "PNG");
    shooting.save(f.file(kSecond, names::kEnemyShootPng), "PNG");
    const QString settings = f.file(kSecond, names::kObjectSettings);
    // Flags 0 and 0 mark both of the second enemy's slots as stills, so its template GIF must be
    // ignored.
    WriteTextLines(settings, masLines(32, 32) + QStringList({"[hel]", "zdo=100", "bro=30", "yro=10"}) + Flags(0, 0));
    const QByteArray secondGif = ReadFileBytes(f.file(kSecond, names::kEnemyWalkGif));

    // The first enemy is opened first so that both slots start out animating.
    f.open(kFirst);
    QVERIFY(f.slot(0).isAnimating());
    f.open(kSecond);
    QCOMPARE(f.asked().filter("message:"), QStringList());
    const QImage images[] = {walking, shooting};
    for (int index = 0; index < EnemyTextures::kSlotCount; ++index) {
        QVERIFY(!f.slot(index).isGif());
        QVERIFY(!f.slot(index).isAnimating());
        QVERIFY(SamePixels(f.slot(index).view().picture(), images[index]));
    }
    // No frame of the first enemy comes back later: no timer of either slot runs any more.
    QSignalSpy repaints(&f.slot(0).view(), &PictureView::pictureChanged);
    for (int index = 0; index < EnemyTextures::kSlotCount; ++index)
        for (const QTimer *timer : f.slot(index).findChildren<QTimer *>())
            QVERIFY(!timer->isActive());
    // Pending events get their chance to run; a stray timer of the first enemy would repaint the
    // view here.
    QCoreApplication::processEvents();
    QCOMPARE(repaints.count(), 0);

    f.save();
    QVERIFY(SamePixels(ReadPicture(f.file(kSecond, names::kEnemyWalkPng), "PNG"), walking));
    QVERIFY(SamePixels(ReadPicture(f.file(kSecond, names::kEnemyShootPng), "PNG"), shooting));
    // Saving a still enemy writes its PNGs and leaves its unused GIF byte-for-byte as it was.
    QCOMPARE(ReadFileBytes(f.file(kSecond, names::kEnemyWalkGif)), secondGif);
    QCOMPARE(f.flagLines(kSecond), Flags(0, 0));
}

// A picked GIF that cannot be read leaves the slot as it was.
void TestEnemyEditor::unreadablePickedTexture()
{
    EnemyFixture f;
    f.fixture.addObject(kinds::kEnemy, kFirst);
    f.open(kFirst);
    const QByteArray walking = ReadFileBytes(f.file(kFirst, names::kEnemyWalkGif));

    // Only a GIF header with no image after it.
    f.load(kWalkGroup, f.pick("сломан.gif", "GIF89a"));
    // The failed pick raises exactly one message, and the slot keeps the template's animation.
    QCOMPARE(f.asked().filter("message:").size(), 1);
    QVERIFY(f.slot(0).isGif());
    QVERIFY(f.slot(0).isAnimating());
    f.save();
    // The save writes the template GIF back unchanged and keeps both flags at 1.
    QCOMPARE(ReadFileBytes(f.file(kFirst, names::kEnemyWalkGif)), walking);
    QCOMPARE(f.flagLines(kFirst), Flags(1, 1));
}

void TestEnemyEditor::oneUnreadableTexture_data()
{
    QTest::addColumn<int>("broken");
    QTest::newRow("walking") << 0;
    QTest::newRow("shooting") << 1;
}

// An enemy whose one texture cannot be read shows the other one and nothing of the enemy shown
// before in the broken one's place; a save writes no texture over the broken file.
void TestEnemyEditor::oneUnreadableTexture()
{
    QFETCH(int, broken);
    const int readable = 1 - broken;
    const std::array<QString, 2> gifs = {names::kEnemyWalkGif, names::kEnemyShootGif};
    EnemyFixture f;
    f.fixture.addObject(kinds::kEnemy, kFirst);
    f.fixture.addObject(kinds::kEnemy, kSecond);
    const QString brokenGif = f.file(kSecond, gifs[broken]);
    // The broken file replaces one of the second enemy's template GIFs; the other one stays
    // readable.
    WriteFileBytes(brokenGif, "not a picture");
    const QByteArray readableGif = ReadFileBytes(f.file(kSecond, gifs[readable]));
    // The first enemy is opened first, so each slot holds a picture that could be left behind.
    f.open(kFirst);

    f.asked().clear();
    f.open(kSecond);
    const QStringList messages = f.asked().filter("message:");
    QCOMPARE(messages.size(), 1);
    // The single message names the broken file.
    QVERIFY(messages[0].contains(gifs[broken]));
    QVERIFY(f.slot(broken).view().isEmpty());
    QVERIFY(!f.slot(broken).isAnimating());
    QVERIFY(!f.slot(readable).view().isEmpty());
    QVERIFY(f.slot(readable).isAnimating());
    f.save();
    // The save leaves the broken file's bytes as they were and keeps both flags at 1.
    QCOMPARE(ReadFileBytes(brokenGif), QByteArray("not a picture"));
    QCOMPARE(ReadFileBytes(f.file(kSecond, gifs[readable])), readableGif);
    QCOMPARE(f.flagLines(kSecond), Flags(1, 1));
}

void TestEnemyEditor::oversizedTexturesRefused_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");   // empty: the picture is taken

    // The refusal message ends with this limits sentence, after the frame size and the frame
    // count.
    const QString limits = QStringLiteral("Можно не больше 4096 × 4096 точек в кадре и не больше 256 МБ на все кадры вместе.");
    // 100 frames of 2000 × 2000 each are within the side limit but go beyond the limit for all
    // frames together.
    QTest::newRow("gif bomb") << "бомба.gif" << PixelFramesGif({2000, 2000}, 100)
                              << "слишком велика: кадр 2000 × 2000 точек, кадров 100. " + limits;
    // The first frame is one pixel: only the logical screen tells the frame size.
    QTest::newRow("gif screen too wide") << "широкий.gif" << PixelFramesGif({4097, 1}, 1)
                                         << "слишком велика: кадр 4097 × 1 точек, кадров 1. " + limits;
    // A frame 4096 wide is exactly at the limit and is taken, so the limit on a side is inclusive.
    QTest::newRow("gif at the largest side") << "край.gif" << PixelFramesGif({4096, 1}, 2) << QString();
    // Empty bytes mark the PNG row; the test builds its 1 × 4097 picture itself.
    QTest::newRow("png too tall") << "высокий.png" << QByteArray() << "слишком велика: кадр 1 × 4097 точек, кадров 1. " + limits;
}

void TestEnemyEditor::oversizedTexturesRefused()
{
    QFETCH(QString, picked);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    EnemyFixture f;
    f.fixture.addObject(kinds::kEnemy, kFirst);
    f.fixture.addObject(kinds::kEnemy, kSecond);
    f.open(kFirst);
    const QByteArray walking = ReadFileBytes(f.file(kFirst, names::kEnemyWalkGif));
    const QString path = bytes.isEmpty() ? f.pickPicture(picked, QImage(1, 4097, QImage::Format_RGB32), "PNG")
                                         : f.pick(picked, bytes);

    // Refused on its header: the memory the program holds does not grow by a decoded frame.
    const qint64 peakBefore = PeakMemoryKilobytes();
    f.load(kWalkGroup, path);
    // The peak may grow by less than 16 MB, counted as 16 × 1024 kilobytes.
    QVERIFY(PeakMemoryKilobytes() - peakBefore < 16 * 1024);
    const QStringList messages = f.asked().filter("message:");
    // The accepted row ends here, with no message and a 4096-wide picture shown.
    if (reason.isEmpty()) {
        QCOMPARE(messages, QStringList());
        QCOMPARE(f.slot(0).view().picture().width(), 4096);
        return;
    }
    // The message quotes the picked file's path, followed by the row's reason.
    QCOMPARE(messages, QStringList{"message:Картинка \"" + path + "\" " + reason});
    // The refused pick leaves the slot with the template's animation, and the save writes the
    // template GIF back.
    QVERIFY(f.slot(0).isAnimating());
    f.save();
    QCOMPARE(ReadFileBytes(f.file(kFirst, names::kEnemyWalkGif)), walking);

    // Found in an enemy's folder: refused when the editor opens it, naming the file.
    if (!picked.endsWith(".gif"))
        return;
    const QString inFolder = f.file(kSecond, names::kEnemyWalkGif);
    WriteFileBytes(inFolder, bytes);
    f.asked().clear();
    f.open(kSecond);
    const QStringList opened = f.asked().filter("message:");
    QCOMPARE(opened.size(), 1);
    // On failure, the message that was actually shown is printed.
    QVERIFY2(opened[0].contains("Картинка \"" + inFolder + "\" " + reason), qPrintable(opened[0]));
    // The refused GIF leaves the slot without any animation.
    QVERIFY(!f.slot(0).isAnimating());
    QVERIFY(!f.fixture.editor.dialogs.hasUnscripted());
}

QTEST_MAIN(TestEnemyEditor)
#include "tst_enemy_editor.moc"
