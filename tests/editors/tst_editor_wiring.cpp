// How every editor window is wired to its sound and video slots (a pick is staged in the window's
// own folder, "Сохранить" puts it in place of the slot's files, closing unsaved drops it, "Удалить"
// removes the slot's files at once) and to the object it shows. The slots' own rules are tested
// with the slots.

#include "core/catalogue/kinds.h"
#include "core/objects/picture_file.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "editors/player_editor.h"
#include "editors/player_media.h"
#include "editors/settings_block.h"
#include "support/editor_controls.h"
#include "support/picture_samples.h"
#include "support/sine_wave.h"
#include "support/slot_window.h"
#include "support/tiny_avi.h"
#include "widgets/picture_view.h"

#include <QLineEdit>
#include <QtTest>

using namespace vornik;
using namespace vornik::test;

namespace {

const QString kMapWindow = QStringLiteral("Свойства карты");
const QString kPickup = QStringLiteral("Звук при поднятии:");
const QString kShot = QStringLiteral("Звук выстрела пуль:");
const QString kWalk = QStringLiteral("Звук ходьбы игрока:");
const QString kVideoGroup = QStringLiteral("Видео файл:");
// The filter that most sound slots offer. The audio row expects a shorter one, the video rows
// expect one for .avi, and the card and weapon rows expect an empty filter.
const QString kSupported = QStringLiteral("Поддерживаемые форматы|*.mp3;*.wav;*.wave;*.mid;*.midi;*.wma");

// What the slot's own files hold before, and what the user picks: a clip for the video, a sound
// for the rest.
QByteArray OwnBytes(const QString &kind)
{
    // The slot's own files and the pick differ in colour for clips and in their arguments for
    // sounds. That way, a byte comparison tells which of the two ended up in a folder.
    return kind == kinds::kVideo ? TinyAvi({64, 48}, 10, 10, Qt::red) : SineWave(330, 100);
}

QByteArray PickedBytes(const QString &kind)
{
    return kind == kinds::kVideo ? TinyAvi({64, 48}, 10, 10, Qt::blue) : SineWave(440, 200);
}

// The row's window, with the slot's own files it names already in the object's folder.
std::unique_ptr<SlotWindow> WindowWithFiles(const QString &kind, int page, const QString &group,
                                            const QStringList &existing)
{
    // The window is built first so that its folder is known. The existing files are written there
    // before the test opens the window, which makes them what the slot finds on open.
    std::unique_ptr<SlotWindow> window = MakeSlotWindow(kind, page, group);
    for (const QString &name : existing)
        WriteFileBytes(JoinPath(window->folder(), name), OwnBytes(kind));
    return window;
}

// Takes its list by value and drops every occurrence of each gone name. An example is the folder's
// names before the save, minus the slot's old files.
QStringList Without(QStringList names, const QStringList &gone)
{
    for (const QString &name : gone)
        names.removeAll(name);
    return names;
}

// The line edit the user types the health (or the first number) into.
QLineEdit *FirstNumberField(ObjectEditor &window, const QString &kind)
{
    // The player window keeps its health field in its player page. Every other kind uses the
    // settings block's first control, which yields null when there is no settings block or that
    // control is not a line edit.
    if (kind == kinds::kPlayer)
        return &static_cast<TP_Player &>(window).player().healthField();
    return window.settings() ? qobject_cast<QLineEdit *>(window.settings()->control(0)) : nullptr;
}

} // namespace

class TestEditorWiring : public QObject {
    Q_OBJECT

private slots:
    // The three slot tests run over the same rows, so every editor's slot is held to the same
    // save, close and delete rules.
    void pickSavedInPlaceOfTheSlotFiles_data() { slotRows(); }
    void pickSavedInPlaceOfTheSlotFiles();
    void picksDroppedOnClosingUnsaved_data() { slotRows(); }
    void picksDroppedOnClosingUnsaved();
    void removedAtOnce_data() { slotRows(); }
    void removedAtOnce();

    void writesOnlyTheObjectItShows_data();
    void writesOnlyTheObjectItShows();

private:
    static void slotRows();
};

// Each editor's slot groups: the files of the slot before, the file picked and again another,
// the names they are staged under, the name the pick is saved under, and the dialog's filter.
void TestEditorWiring::slotRows()
{
    // Here is how one row reads. "ВЫСТРЕЛ.WAV" is staged as "Звук.WAV", keeping its extension's
    // case, and saved as "Звук.wav", lower-cased. A second pick with another extension leaves both
    // staged files, for example "Звук.WAV" and "Звук.wma". A second pick with the same extension
    // leaves only one.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("staged");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("pickedAgain");
    QTest::addColumn<QStringList>("stagedTwice");
    QTest::addColumn<QString>("filter");

    namespace k = kinds;
    // Most rows start from one slot file, "Звук.mp3". Their second pick is a .wma, so both staged
    // names end up in the staging folder.
    const QStringList sound{"Звук.mp3"};
    const QStringList twice{"Звук.wav", "Звук.wma"};
    // The .wav pick replaces the slot's .mp3: after the save, the folder holds "Звук.wav" and no
    // "Звук.mp3".
    QTest::newRow("health") << k::kHealth << -1 << kPickup << sound << "выстрел.wav" << "Звук.wav" << "Звук.wav"
                            << "выстрел.wma" << twice << kSupported;
    QTest::newRow("health, upper-case WAV") << k::kHealth << -1 << kPickup << sound << "ВЫСТРЕЛ.WAV" << "Звук.WAV"
                                            << "Звук.wav" << "выстрел.wma" << QStringList{"Звук.WAV", "Звук.wma"}
                                            << kSupported;
    QTest::newRow("health, wma") << k::kHealth << -1 << kPickup << sound << "сигнал.wma" << "Звук.wma" << "Звук.wma"
                                 << "сигнал.mid" << QStringList{"Звук.mid", "Звук.wma"} << kSupported;
    QTest::newRow("health, midi") << k::kHealth << -1 << kPickup << sound << "мелодия.mid" << "Звук.mid"
                                  << "Звук.mid" << "мелодия.wav" << QStringList{"Звук.mid", "Звук.wav"} << kSupported;
    // The card and weapon windows expect an empty filter, so their open dialog is not limited to
    // sound extensions.
    QTest::newRow("card: every file") << k::kCard << -1 << kPickup << sound << "карта.wav" << "Звук.wav"
                                      << "Звук.wav" << "карта.wma" << twice << "";
    QTest::newRow("weapon: every file") << k::kWeapon << -1 << kPickup << sound << "ствол.wav" << "Звук.wav"
                                        << "Звук.wav" << "ствол.wma" << twice << "";
    // Both old files of the slot, .mp3 and .wave, are gone after the save, not just the one with
    // the picked extension.
    QTest::newRow("ammo, two sounds before") << k::kAmmo << -1 << kPickup << QStringList{"Звук.mp3", "Звук.wave"}
                                             << "патрон.wav" << "Звук.wav" << "Звук.wav" << "патрон.wma" << twice
                                             << kSupported;
    QTest::newRow("armour") << k::kArmour << -1 << kPickup << sound << "броня.wav" << "Звук.wav" << "Звук.wav"
                            << "броня.wma" << twice << kSupported;
    QTest::newRow("door") << k::kDoor << -1 << "Открытие/закрытие:" << sound << "скрип.wav" << "Звук.wav"
                          << "Звук.wav" << "скрип.wma" << twice << kSupported;
    // The dialog offers no ".wave", but a name typed into it still goes the whole way.
    QTest::newRow("audio, typed .wave") << k::kAudio << -1 << "Звук проигрывания:" << sound << "гудок.wave"
                                        << "Звук.wave" << "Звук.wave" << "гудок.wav"
                                        << QStringList{"Звук.wav", "Звук.wave"}
                                        << "Поддерживаемые форматы|*.mp3;*.wav;*.mid;*.wma";
    // A second pick replaces the first staged clip.
    const QStringList clip{names::kObjectVideo};
    // Whatever the picked clip's name and extension, it is staged and saved under the object's one
    // clip name. So a second pick replaces the staged clip and leaves a single file.
    QTest::newRow("video") << k::kVideo << -1 << kVideoGroup << clip << "ролик.avi" << "Видео.avi" << "Видео.avi"
                           << "второй.avi" << clip << "Поддерживаемые форматы|*.avi";
    QTest::newRow("video, another name and extension") << k::kVideo << -1 << kVideoGroup << clip << "Фильм.MPG"
                                                       << "Видео.avi" << "Видео.avi" << "второй.avi" << clip
                                                       << "Поддерживаемые форматы|*.avi";
    QTest::newRow("player walk") << k::kPlayer << 0 << kWalk << QStringList{"Ходьба.mp3", "Ходьба.wav"}
                                 << "шаги.wav" << "Ходьба.wav" << "Ходьба.wav" << "шаги.wma"
                                 << QStringList{"Ходьба.wav", "Ходьба.wma"} << kSupported;
    // The damage picture bears the sound's name and stays.
    QTest::newRow("player damage") << k::kPlayer << 0 << "Звук урона игрока:" << QStringList{"Урон.mp3", "Урон.wma"}
                                   << "стон.wav" << "Урон.wav" << "Урон.wav" << "стон.mp3"
                                   << QStringList{"Урон.mp3", "Урон.wav"} << kSupported;
    // The weapon pages take their slot name from the page number: page 3 gives "Оружие3".
    QTest::newRow("player weapon 3, none before") << k::kPlayer << 3 << kShot << QStringList() << "Shot.WAV"
                                                  << "Оружие3.WAV" << "Оружие3.wav" << "Shot.wma"
                                                  << QStringList{"Оружие3.WAV", "Оружие3.wma"} << kSupported;
    QTest::newRow("player weapon 9") << k::kPlayer << 9 << kShot << QStringList{"Оружие9.mp3"} << "залп.wav"
                                     << "Оружие9.wav" << "Оружие9.wav" << "залп.wma"
                                     << QStringList{"Оружие9.wav", "Оружие9.wma"} << kSupported;
    const QString track = QStringLiteral("Фоновый трек:");
    // The map properties window stands in the kind column, and its track slot names its files
    // "Первая".
    QTest::newRow("map track, .wav and .wma replaced by .mp3")
        << kMapWindow << -1 << track << QStringList{"Первая.wav", "Первая.wma"}
                                                      << "Музыка.mp3" << "Первая.mp3" << "Первая.mp3" << "Музыка.wma"
                                                      << QStringList{"Первая.mp3", "Первая.wma"} << kSupported;
    QTest::newRow("map track, none before") << kMapWindow << -1 << track << QStringList() << "Музыка.wma"
                                            << "Первая.wma" << "Первая.wma" << "Музыка.mp3"
                                            << QStringList{"Первая.mp3", "Первая.wma"} << kSupported;
    QTest::newRow("map track, upper-case extension") << kMapWindow << -1 << track << QStringList{"Первая.mid"}
                                                     << "МУЗЫКА.WAV" << "Первая.WAV" << "Первая.wav" << "Музыка.wma"
                                                     << QStringList{"Первая.WAV", "Первая.wma"} << kSupported;
}

void TestEditorWiring::pickSavedInPlaceOfTheSlotFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, page);
    QFETCH(QString, group);
    QFETCH(QStringList, existing);
    QFETCH(QString, picked);
    QFETCH(QString, staged);
    QFETCH(QString, saved);
    QFETCH(QString, filter);
    // The folder is snapshotted before opening, so the test can later check which files the save
    // changed.
    const std::unique_ptr<SlotWindow> w = WindowWithFiles(kind, page, group, existing);
    const QMap<QString, QByteArray> before = FilesIn(w->folder());
    w->open();
    const MediaSlot &slot = w->slot();
    // The slot finds a current file exactly when the row put some file of the slot in the folder.
    QCOMPARE(slot.currentFile().isEmpty(), existing.isEmpty());
    QCOMPARE(slot.pendingFile(), QString());
    // Earlier dialogs are cleared so that only the pick's own open dialog is recorded.
    w->dialogs().asked.clear();

    // The pick is copied into the window's staging folder under the staged name. Both the current
    // and pending file point there, while the object's folder stays unchanged until the save.
    w->load(w->pick(picked, PickedBytes(kind)));
    QCOMPARE(w->dialogs().asked, QStringList({"open:" + filter}));
    const QString stagedPath = JoinPath(w->stagingFolder(), staged);
    QCOMPARE(slot.pendingFile(), stagedPath);
    QCOMPARE(slot.currentFile(), stagedPath);
    QCOMPARE(FilesIn(w->stagingFolder()).keys(), QStringList({staged}));
    QCOMPARE(BytesOf(stagedPath), PickedBytes(kind));
    QCOMPARE(ChangedFiles(before, FilesIn(w->folder())), QStringList());
    // Playing and stopping a staged pick must leave the files as they are and show no message.
    w->click("Проиграть");
    w->click("Стоп");

    w->save();
    QVERIFY(w->isShown());
    QCOMPARE(w->messages(), QStringList());
    // After the save, the folder is the old contents minus every file of the slot found before,
    // plus the one saved name.
    QStringList expected = Without(before.keys(), existing) << saved;
    expected.sort();
    const QMap<QString, QByteArray> after = FilesIn(w->folder());
    QCOMPARE(after.keys(), expected);
    QCOMPARE(after[saved], PickedBytes(kind));
    QCOMPARE(FilesIn(w->stagingFolder()).keys(), QStringList());
    QCOMPARE(slot.currentFile(), JoinPath(w->folder(), saved));
    QCOMPARE(slot.pendingFile(), QString());

    // Closing after a save keeps the saved file. Reopening finds it as the slot's current file,
    // with no message.
    w->close();
    QCOMPARE(BytesOf(JoinPath(w->folder(), saved)), PickedBytes(kind));
    w->open();
    QCOMPARE(w->slot().currentFile(), JoinPath(w->folder(), saved));
    QCOMPARE(w->messages(), QStringList());
}

void TestEditorWiring::picksDroppedOnClosingUnsaved()
{
    QFETCH(QString, kind);
    QFETCH(int, page);
    QFETCH(QString, group);
    QFETCH(QStringList, existing);
    QFETCH(QString, picked);
    QFETCH(QString, pickedAgain);
    QFETCH(QStringList, stagedTwice);
    const std::unique_ptr<SlotWindow> w = WindowWithFiles(kind, page, group, existing);
    const QMap<QString, QByteArray> before = FilesIn(w->folder());
    w->open();
    const QString found = w->slot().currentFile();

    w->load(w->pick(picked, PickedBytes(kind)));
    // A second pick with a third tone makes the pending file the latest pick. The staging folder
    // also keeps the first pick when its extension differs.
    w->load(w->pick(pickedAgain, SineWave(550, 120)));
    QCOMPARE(FilesIn(w->stagingFolder()).keys(), stagedTwice);
    QCOMPARE(BytesOf(w->slot().pendingFile()), SineWave(550, 120));
    // Closing unsaved empties the staging folder, leaves the object's folder as it was, and clears
    // both of the slot's file paths.
    w->close();

    QCOMPARE(FilesIn(w->stagingFolder()).keys(), QStringList());
    QCOMPARE(ChangedFiles(before, FilesIn(w->folder())), QStringList());
    QCOMPARE(w->slot().currentFile(), QString());
    QCOMPARE(w->slot().pendingFile(), QString());
    // Reopening finds the file the slot had before either pick.
    w->open();
    QCOMPARE(w->slot().currentFile(), found);
    QCOMPARE(w->slot().pendingFile(), QString());
    QCOMPARE(w->messages(), QStringList());
}

void TestEditorWiring::removedAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(int, page);
    QFETCH(QString, group);
    QFETCH(QStringList, existing);
    QFETCH(QString, picked);
    QFETCH(QString, staged);
    const std::unique_ptr<SlotWindow> w = WindowWithFiles(kind, page, group, existing);
    // The expected folder after "Удалить" is the snapshot without the slot's own files.
    QMap<QString, QByteArray> left = FilesIn(w->folder());
    for (const QString &name : existing)
        left.remove(name);
    w->open();
    w->load(w->pick(picked, PickedBytes(kind)));

    // "Удалить" removes the slot's files from the object's folder at once, without a save. It
    // clears both paths but leaves the staged pick in the staging folder until the window closes.
    w->click("Удалить");
    QCOMPARE(ChangedFiles(left, FilesIn(w->folder())), QStringList());
    QCOMPARE(w->slot().currentFile(), QString());
    QCOMPARE(w->slot().pendingFile(), QString());
    QCOMPARE(FilesIn(w->stagingFolder()).keys(), QStringList({staged}));
    // Nothing is pending any more: playing plays nothing, a save brings no file back.
    w->click("Проиграть");
    w->click("Стоп");
    w->save();
    QCOMPARE(FilesIn(w->folder()).keys(), left.keys());
    w->close();

    // Closing finally empties the staging folder, and the deleted files stay gone.
    QCOMPARE(FilesIn(w->folder()).keys(), left.keys());
    QCOMPARE(FilesIn(w->stagingFolder()).keys(), QStringList());
    w->open();
    QCOMPARE(w->slot().currentFile(), QString());
    QCOMPARE(w->messages(), QStringList());
}

void TestEditorWiring::writesOnlyTheObjectItShows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("slotFile");
    QTest::addColumn<QString>("settingsLine");

    // The settings line is what the first number field should write, "zdo=250" for 250. The video
    // row has none, since that window gives no number to type.
    QTest::newRow("health") << kinds::kHealth << -1 << kPickup << "Звук.mp3" << "zdo=250";
    QTest::newRow("player walk") << kinds::kPlayer << 0 << kWalk << "Ходьба.mp3" << "zdo=250";
    QTest::newRow("player weapon 2") << kinds::kPlayer << 2 << kShot << "Оружие2.wav" << "zdo=250";
    QTest::newRow("video") << kinds::kVideo << -1 << kVideoGroup << names::kObjectVideo << "";
}

// Another project opened while the window stays open has an object of the same name, and that one
// becomes the current object: the window still writes, and removes from, only the one it shows.
void TestEditorWiring::writesOnlyTheObjectItShows()
{
    QFETCH(QString, kind);
    QFETCH(int, page);
    QFETCH(QString, group);
    QFETCH(QString, slotFile);
    QFETCH(QString, settingsLine);
    ObjectSlotWindow w(kind, page, group);
    // The window is bound to the folder of the object it opened with. Every write and delete below
    // is checked against that folder.
    const QString shown = w.folder();
    WriteFileBytes(JoinPath(shown, slotFile), OwnBytes(kind));
    w.open();
    // Opening another project with an object of the same name makes that object the current one,
    // while this window stays open.
    const QString other = w.driver.openAnotherProjectWith(ObjectSlotWindow::kObjectName);
    QCOMPARE(w.driver.fixture.editor.project.currentObjectName, ObjectSlotWindow::kObjectName);
    QVERIFY(other != shown);
    // The other folder gets the same slot file, so a write or delete aimed at the wrong object
    // would show there.
    WriteFileBytes(JoinPath(other, slotFile), OwnBytes(kind));
    const QMap<QString, QByteArray> otherBefore = FilesIn(other);

    w.driver.window->iconView().setPicture(Pattern(32, 32, 4));
    if (!settingsLine.isEmpty()) {
        QLineEdit *number = FirstNumberField(*w.driver.window, kind);
        QVERIFY(number != nullptr);
        // The text after the "=" is typed, so "zdo=250" types "250".
        number->setText(settingsLine.section('=', 1));
    }
    // The pick keeps the slot file's extension, for example "новый.mp3" for "Звук.mp3". The save
    // then overwrites the slot file under its own name.
    w.load(w.pick("новый." + slotFile.section('.', -1), PickedBytes(kind)));
    w.save();
    // The save wrote the icon, the settings and the sound into the shown object only; the other
    // object's files are byte-for-byte unchanged.
    QCOMPARE(ChangedFiles(otherBefore, FilesIn(other)), QStringList());
    QCOMPARE(BytesOf(JoinPath(shown, slotFile)), PickedBytes(kind));
    QVERIFY(SamePixels(ReadPicture(JoinPath(shown, names::kObjectIcon)), Pattern(32, 32, 4)));
    if (!settingsLine.isEmpty())
        QVERIFY(ReadTextLines(JoinPath(shown, names::kObjectSettings)).contains(settingsLine));

    // The delete also reaches only the shown object's file.
    w.click("Удалить");
    QVERIFY(!QFile::exists(JoinPath(shown, slotFile)));
    QCOMPARE(ChangedFiles(otherBefore, FilesIn(other)), QStringList());
    QCOMPARE(w.messages(), QStringList());
}

QTEST_MAIN(TestEditorWiring)
#include "tst_editor_wiring.moc"
