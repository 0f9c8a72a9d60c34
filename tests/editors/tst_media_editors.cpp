// The video and audio editors over a project made from the templates: their settings, the audio
// editor's sound and save texts, the video clip's staging, and the playback window.

#include "core/catalogue/kinds.h"
#include "core/map/map_document.h"
#include "core/media/media_player.h"
#include "core/media/sound_slot.h"
#include "core/media/video_slot.h"
#include "core/objects/picture_file.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "editors/settings_block.h"
#include "editors/tvideo.h"
#include "editors/video_media.h"
#include "support/editor_controls.h"
#include "support/editor_driver.h"
#include "support/editor_windows_fixture.h"
#include "support/expected_files.h"
#include "support/object_editor_fixture.h"
#include "support/sine_wave.h"
#include "support/tiny_avi.h"
#include "support/window_checks.h"
#include "ui/tmap_editor.h"
#include "widgets/picture_view.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

// Drives the video and audio object editors through MediaFixture, which builds one kind's editor
// over a template project and reaches the video's stored and staged files and the fixture's single
// playback window. Each test adds objects, opens one, acts through the driver's clicks, loads and
// saves, then checks captions, group titles, written settings lines, progress banner calls or the
// pixels the playback window shows. Clips are made in memory in a chosen colour, so sampling one
// pixel tells which clip is on screen. In one test RecordingPlayer replaces the real player, so
// the order of open, play and close calls can be compared exactly.
const QString kFirst = QStringLiteral("Первый");
const QString kSecond = QStringLiteral("Второй");
const QString kSoundGroup = QStringLiteral("Звук проигрывания:");
const QString kVideoGroup = QStringLiteral("Видео файл:");
const QString kMask = QStringLiteral("Маска (для определения столкновений):");
const QString kNotes = QStringLiteral("Личный блокнот:");
// Frame size of every generated clip; the pixel samples use fractions of it, e.g. three quarters
// of the width is 64 * 3 / 4 = 48 and half the height is 24.
constexpr QSize kClipSize(64, 48);
// The two clip colours differ widely in red and blue, so a sampled pixel cannot be near both.
const QColor kObjectClipColour(200, 30, 30);
const QColor kPickedClipColour(30, 30, 200);

// Returns the clip's bytes; tests write them into the object folder or hand them to pick().
QByteArray Clip(QColor colour)
{
    // Three seconds at ten frames a second: long enough to be seen playing.
    return TinyAvi(kClipSize, 30, 10, colour);
}

// True when each channel differs by less than the tolerance, so decoded and scaled frames still
// match. E.g. pixel (225, 10, 10) against (200, 30, 30) differs by 25, 20 and 20, all under 40, so
// it is near.
bool Near(QRgb pixel, QColor colour)
{
    const int tolerance = 40;
    return qAbs(qRed(pixel) - colour.red()) < tolerance && qAbs(qGreen(pixel) - colour.green()) < tolerance
           && qAbs(qBlue(pixel) - colour.blue()) < tolerance;
}

// A player that records what the editor asks of it, for the steps whose effect on the real
// player cannot be seen from outside.
class RecordingPlayer final : public MediaPlayer {
public:
    // Keeps a reference to the caller's list, so that list must outlive every player the editor
    // makes; the test declares it before the fixture.
    explicit RecordingPlayer(QStringList &calls) : m_calls(calls) {}

    void open(const QString &path) override
    {
        // Only the file name is logged, so expectations do not depend on the temporary project
        // path.
        m_calls << "open " + QFileInfo(path).fileName();
        m_open = true;
    }
    bool isOpen() const override { return m_open; }
    void play() override { m_calls << "play"; }
    void stop() override { m_calls << "stop"; }
    // Logs close only when something is open, so a repeated close or a close without open adds
    // nothing to the list.
    void close() override
    {
        if (m_open)
            m_calls << "close";
        m_open = false;
    }
    // Logs whether a sink was given or taken away, without identifying which sink.
    void setVideoOutput(QVideoSink *sink) override { m_calls << (sink != nullptr ? "output" : "no output"); }

private:
    QStringList &m_calls;
    bool m_open = false;
};

// One kind's editor over a project, with the video's own files and playback window.
struct MediaFixture : EditorDriver {
    // Uses the real player that the fixture's services make by default.
    explicit MediaFixture(const QString &kind) : EditorDriver(kind) {}
    // The editor with a recording player in place of the real one.
    MediaFixture(const QString &kind, QStringList &playerCalls)
        : EditorDriver(kind, [&playerCalls](ObjectEditorFixture &made) {
            // Every player made during the test logs into the same list.
            made.services.makePlayer = [&playerCalls] { return std::make_unique<RecordingPlayer>(playerCalls); };
        })
    {
    }

    // The clip kept in the named object's own folder.
    QString objectVideo(const QString &name) const { return file(name, names::kObjectVideo); }
    // Where the editor stages a picked clip before save copies it in.
    QString stagedVideo() const { return JoinPath(stagingFolder(), names::kObjectVideo); }
    // The dynamic_cast to a reference throws std::bad_cast unless the media is VideoMedia, so only
    // video-kind fixtures may call this.
    const VideoSlot &video() const { return dynamic_cast<VideoMedia &>(*window->media()).slot(); }
    // The playback window belongs to the fixture, so it outlives the editor window and can be
    // checked after the editor closes.
    TVideo &playback() { return fixture.videoWindow; }
    // Clicks the centre of the playback window, the way the user dismisses it.
    void clickPlayback() { QTest::mouseClick(&playback(), Qt::LeftButton, {}, playback().rect().center()); }
};

} // namespace

// Qt Test runs each private slot as a test; a slot named with _data fills the rows that its
// namesake fetches with QFETCH.
class TestMediaEditors : public QObject {
    Q_OBJECT

private slots:
    void windowOfEachKind_data();
    void windowOfEachKind();
    void settingsSavedAfterMaskAndShownAgain_data();
    void settingsSavedAfterMaskAndShownAgain();
    void audioSaveKeepsTheBannerForTheRefresh();
    void savedClipShowsTheBannerAndPlays();
    void videoMissingPlaysNothing();
    void playbackWindowShowsTheClip();
    void closingWhilePlayingLeavesTheWindow();
    void madeAtStartUp();
};

// One row per kind: caption before any object is open, title prefix once one is, the group titles,
// and whether the editor has a sound slot.
void TestMediaEditors::windowOfEachKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("titlePrefix");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("hasSound");

    QTest::newRow("video") << kinds::kVideo << "Настройка видеоролика:" << "Настройка видео: "
                           << QStringList{"Иконка:", kMask, kVideoGroup, "Настройка:", kNotes} << false;
    QTest::newRow("audio") << kinds::kAudio << "Настройка аудио:" << "Настройка аудио: "
                           << QStringList{"Иконка:", kMask, kSoundGroup, "Настройка проигнрывания:", kNotes} << true;
}

void TestMediaEditors::windowOfEachKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, titlePrefix);
    QFETCH(QStringList, groups);
    QFETCH(bool, hasSound);
    MediaFixture f(kind);
    ObjectEditor &window = *f.window;

    QCOMPARE(window.windowTitle(), caption);
    QVERIFY(window.windowFlags().testFlag(Qt::Tool));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Differing minimum and maximum sizes mean the window can be resized.
    QVERIFY(window.minimumSize() != window.maximumSize());
    QStringList shownGroups;
    for (const QGroupBox *group : window.findChildren<QGroupBox *>())
        shownGroups << group->title();
    // Both lists are sorted, so only the set of titles is compared, not their layout order.
    shownGroups.sort();
    groups.sort();
    QCOMPARE(shownGroups, groups);
    QCOMPARE(window.textureView(), nullptr);
    QCOMPARE(window.sound() != nullptr, hasSound);
    // The audio editor's load and play buttons sit in its sound group, the video editor's in its
    // video group.
    const QString mediaGroup = hasSound ? kSoundGroup : kVideoGroup;
    for (const QString button : {"Загрузить", "Удалить", "Проиграть", "Стоп"})
        QVERIFY2(Button(window, mediaGroup, button) != nullptr, qPrintable(button));

    f.fixture.addObject(kind, kFirst);
    // The queued empty answer is taken by the dialog that Load opens and acts as a cancel, so only
    // the filter it asked with is checked.
    f.fixture.editor.dialogs.fileAnswers.push_back(QString());
    f.open(kFirst);
    QCOMPARE(window.windowTitle(), titlePrefix + kFirst);
    f.click(mediaGroup, "Загрузить");
    const QString filter = hasSound ? "Поддерживаемые форматы|*.mp3;*.wav;*.mid;*.wma" : "Поддерживаемые форматы|*.avi";
    // Each dialog is recorded as its type and filter; the last record is the one this click asked.
    QCOMPARE(f.fixture.editor.dialogs.asked.last(), "open:" + filter);
    QCOMPARE(f.messages(), QStringList());
}

// Entries are the texts of all combo boxes in control order, values the index to pick in each,
// kindLines what follows the mask lines on save; e.g. audio picks 1 and 1 and expects 1=1 and 2=1.
void TestMediaEditors::settingsSavedAfterMaskAndShownAgain_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("kindLines");

    const QStringList trigger{"Проиграть при столкновении с врагом", "Проиграть при столкновении с игроком",
                              "Сразу начать проигрывание"};
    const QStringList repeat{"Проиграть 1 раз", "Проигрывать постоянно"};
    QTest::newRow("video, at once") << kinds::kVideo << trigger << QStringList{"2"} << QStringList{"[param]", "1=2"};
    QTest::newRow("audio, player, always") << kinds::kAudio << trigger + repeat << QStringList{"1", "1"}
                                           << QStringList{"[param]", "1=1", "2=1"};
    QTest::newRow("audio, at once, once") << kinds::kAudio << trigger + repeat << QStringList{"2", "0"}
                                          << QStringList{"[param]", "1=2", "2=0"};
}

void TestMediaEditors::settingsSavedAfterMaskAndShownAgain()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, values);
    QFETCH(QStringList, kindLines);
    MediaFixture f(kind);
    f.fixture.addObject(kind, kFirst);
    f.fixture.addObject(kind, kSecond);
    SettingsBlock &settings = *f.window->settings();
    // One control per value: one for video, two for audio.
    QCOMPARE(settings.count(), values.size());
    QStringList shownEntries;
    for (int i = 0; i < settings.count(); ++i) {
        auto *list = qobject_cast<QComboBox *>(settings.control(i));
        QVERIFY(list != nullptr);
        QVERIFY(!list->isEditable());
        for (int entry = 0; entry < list->count(); ++entry)
            shownEntries << list->itemText(entry);
    }
    QCOMPARE(shownEntries, entries);

    f.open(kFirst);
    for (int i = 0; i < values.size(); ++i) {
        auto *list = qobject_cast<QComboBox *>(settings.control(i));
        // A freshly opened object starts every list at its first entry.
        QCOMPARE(list->currentIndex(), 0);
        list->setCurrentIndex(values[i].toInt());
    }
    f.save();
    // The mask size is read back from the saved file, so the expected mask lines follow whatever
    // mask the template holds.
    const QSize mask = ReadPicture(f.file(kFirst, names::kObjectMask)).size();
    QCOMPARE(ReadTextLines(f.file(kFirst, names::kObjectSettings)), masLines(mask.width(), mask.height()) + kindLines);

    // Opening the second object and then the first shows that each list is read from the object's
    // own file, not left over in the controls.
    f.open(kSecond);
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(qobject_cast<QComboBox *>(settings.control(i))->currentIndex(), 0);
    f.open(kFirst);
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(qobject_cast<QComboBox *>(settings.control(i))->currentIndex(), values[i].toInt());
    QCOMPARE(f.messages(), QStringList());
}

void TestMediaEditors::audioSaveKeepsTheBannerForTheRefresh()
{
    MediaFixture f(kinds::kAudio);
    f.fixture.addObject(kinds::kAudio, kFirst);
    // Placed copies on the map carry the kind in brackets followed by the object name; save's
    // refresh finds them by this tag.
    const QString tag = "[" + kinds::kAudio + "]" + kFirst;
    MapDocument &map = f.fixture.editor.map;
    // An 8x8 placeholder; after save the entry must carry the new 20x12 icon.
    map.add({0, 0}, tag, std::make_shared<const QImage>(QSize(8, 8), QImage::Format_RGB32));
    f.open(kFirst);
    QImage icon(20, 12, QImage::Format_RGB32);
    icon.fill(Qt::darkGreen);
    f.window->iconView().setPicture(icon);
    // Cleared so only the calls made by save are compared.
    f.fixture.editor.progress.calls.clear();

    f.save();
    // The only hide is the refresh's, after the last text: the banner was up while it ran.
    QCOMPARE(f.fixture.editor.progress.calls,
             QStringList({"text:Подготовка сохранения...", "show", "text:Завершающий этап сохранения...", "hide"}));
    // The placed copy now has the saved icon's size.
    QCOMPARE(map.entry(0).size(), QSize(20, 12));
    QVERIFY(!f.fixture.editor.progress.visible);
}

// Where the clip goes is tested with the other slots' wiring; here, what the user sees of it.
void TestMediaEditors::savedClipShowsTheBannerAndPlays()
{
    MediaFixture f(kinds::kVideo);
    f.fixture.addObject(kinds::kVideo, kFirst);
    // The object's folder holds the red clip; the picked one is blue, so the colour shown tells
    // which was saved.
    WriteFileBytes(f.objectVideo(kFirst), Clip(kObjectClipColour));
    f.open(kFirst);
    f.load(kVideoGroup, f.pick("ролик.avi", Clip(kPickedClipColour)));
    f.fixture.editor.progress.calls.clear();

    f.save();
    // Only the opening text and the show are pinned here; the banner must be hidden by the time
    // save returns.
    QCOMPARE(f.fixture.editor.progress.calls.mid(0, 2), QStringList({"text:Подготовка сохранения", "show"}));
    QVERIFY(!f.fixture.editor.progress.visible);
    // The saved clip is the one that plays now.
    f.click(kVideoGroup, "Проиграть");
    QTRY_VERIFY(f.playback().frame().isValid());
    // Samples (48, 24) of the 64x48 frame and waits until it is near the picked clip's blue.
    QTRY_VERIFY(Near(f.playback().frame().toImage().pixel(kClipSize.width() * 3 / 4, kClipSize.height() / 2),
                     kPickedClipColour));
    f.click(kVideoGroup, "Стоп");
    // Stop hides the playback window.
    QVERIFY(!f.playback().isVisible());
    QCOMPARE(f.messages(), QStringList());
}

void TestMediaEditors::videoMissingPlaysNothing()
{
    MediaFixture f(kinds::kVideo);
    f.fixture.addObject(kinds::kVideo, kFirst);
    // With the clip removed the slot has no current file, so play must not show the window and
    // stop and save must not fail.
    QFile::remove(f.objectVideo(kFirst));
    f.open(kFirst);
    QCOMPARE(f.video().currentFile(), QString());

    f.click(kVideoGroup, "Проиграть");
    QVERIFY(!f.playback().isVisible());
    f.click(kVideoGroup, "Стоп");
    f.save();
    // Saving does not write a clip back when none is loaded.
    QVERIFY(!QFile::exists(f.objectVideo(kFirst)));
    QCOMPARE(f.messages(), QStringList());
}

void TestMediaEditors::playbackWindowShowsTheClip()
{
    MediaFixture f(kinds::kVideo);
    f.fixture.addObject(kinds::kVideo, kFirst);
    WriteFileBytes(f.objectVideo(kFirst), Clip(kObjectClipColour));
    TVideo &playback = f.playback();
    QCOMPARE(playback.windowTitle(), QStringLiteral("Проигрывание видео (для закрытия нажмите на экран :) )"));
    // The size is fixed before the window is ever shown.
    QCOMPARE(playback.size(), QSize(590, 373));
    QCOMPARE(playback.cursor().shape(), Qt::PointingHandCursor);
    const Qt::WindowFlags flags = playback.windowFlags();
    QVERIFY(flags.testFlag(Qt::Tool));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    // Without close or min/max buttons, the click on the picture is how the window is closed.
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
    QVERIFY(!playback.isVisible());
    f.open(kFirst);

    f.click(kVideoGroup, "Проиграть");
    QVERIFY(playback.isVisible());
    // Before the first picture the window is black; then the picture fills it, also resized.
    QTRY_VERIFY(playback.frame().isValid());
    // Resized to 300x120, both (225, 60) and the far corner (299, 119) show the clip colour, so
    // the picture is scaled to fill the whole window rather than drawn at 64x48.
    playback.resize(300, 120);
    QTRY_VERIFY(Near(playback.grab().toImage().pixel(300 * 3 / 4, 60), kObjectClipColour));
    QVERIFY(Near(playback.grab().toImage().pixel(299, 119), kObjectClipColour));

    // The click hides only the playback window; the editor stays open.
    f.clickPlayback();
    QVERIFY(!playback.isVisible());
    QVERIFY(f.window->isVisible());
    f.click(kVideoGroup, "Проиграть");
    QVERIFY(playback.isVisible());
    f.click(kVideoGroup, "Стоп");
    QVERIFY(!playback.isVisible());

    // Closing the editor releases the clip: the window turns black and waits for its click.
    f.click(kVideoGroup, "Проиграть");
    QTRY_VERIFY(Near(playback.grab().toImage().pixel(300 * 3 / 4, 60), kObjectClipColour));
    f.window->close();
    // The playback window turns black but stays shown until its own click.
    QTRY_VERIFY(Near(playback.grab().toImage().pixel(300 * 3 / 4, 60), Qt::black));
    QVERIFY(playback.isVisible());
    f.clickPlayback();
    QVERIFY(!playback.isVisible());
    QCOMPARE(f.messages(), QStringList());
}

void TestMediaEditors::closingWhilePlayingLeavesTheWindow()
{
    QStringList calls;
    // The fixture's editor gets a RecordingPlayer that logs into calls.
    MediaFixture f(kinds::kVideo, calls);
    f.fixture.addObject(kinds::kVideo, kFirst);
    WriteFileBytes(f.objectVideo(kFirst), Clip(kObjectClipColour));
    f.open(kFirst);
    f.click(kVideoGroup, "Проиграть");
    QVERIFY(f.playback().isVisible());

    f.window->close();
    // Opening the output, the file and play, then close when the editor closes: no stop and no
    // removal of the output.
    QCOMPARE(calls, QStringList({"output", "open " + names::kObjectVideo, "play", "close"}));
    QVERIFY(f.playback().isVisible());
    // The editor has no clip any more; the click closes the window all the same.
    f.clickPlayback();
    QVERIFY(!f.playback().isVisible());
    // Still four: the dismissing click asks nothing more of the player.
    QCOMPARE(calls.size(), 4);
    QCOMPARE(f.messages(), QStringList());
}

void TestMediaEditors::madeAtStartUp()
{
    EditorWindowsFixture f;
    QStringList order;
    for (const auto &editor : f.windows.objectEditors())
        order << editor->kind();
    // Editors are listed in the order they were made at start-up.
    const qsizetype zone = order.indexOf(kinds::kZone);
    // Checked first, since a missing zone gives -1 and the slice below would start from the list's
    // front.
    QVERIFY(zone >= 0);
    QCOMPARE(order.mid(zone, 3), QStringList({kinds::kZone, kinds::kVideo, kinds::kAudio}));

    TVideo &playback = f.windows.videoWindow();
    QVERIFY(!playback.isVisible());
    // The clip is played long after the main window took its place.
    QVERIFY(QTest::qWaitForWindowExposed(&f.windows.mainWindow()));
    playback.showOverMainWindow();
    // An empty fault text means the tool window sits as expected over the main window; otherwise
    // the text becomes the failure message.
    const QString fault = ToolWindowFault(playback, f.windows.mainWindow());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(playback.size(), QSize(590, 373));
}

QTEST_MAIN(TestMediaEditors)
#include "tst_media_editors.moc"
