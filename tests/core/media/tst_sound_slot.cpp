/*
 * Exercises SoundSlot's handling of one sound of an object over a FakePlayer. open looks up the
 * slot's sound in the object folder, and load copies a picked file into the window's staging
 * folder under the slot's base name, keeping its extension. commit moves that pending file into
 * the object folder with a lower-case extension and drops the object's other sounds. remove
 * deletes the object's sound, and close empties the slot and deletes its staged files.
 * verifyPlayer checks that the slot never changed or removed a file while the player held it.
 */
#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/media/media_player.h"
#include "core/media/sound_files.h"
#include "core/media/sound_slot.h"
#include "core/project/names.h"
#include "core/project/own_files.h"
#include "core/project/paths.h"
#include "support/error_of.h"

#include <QtTest>

using namespace vornik;
using vornik::test::ErrorOf;

namespace {

// A player that reads the file it opens and remembers its bytes. A file that vanishes or changes
// while it is held is recorded: that is a file the real player would have kept locked.
class FakePlayer final : public MediaPlayer {
public:
    // A file beginning with these bytes is refused, as the media layer refuses garbage.
    static inline const QByteArray kUnplayable = "garbage";

    // Checks and lets go of any held file first, then records the path before trying it, so opened
    // also lists refused files. Only a readable file not starting with kUnplayable becomes held,
    // so a refusal leaves the player closed.
    void open(const QString &path) override
    {
        checkHeld();
        release();
        opened << path;
        QFile file(path);
        // peek leaves the read position at the start, so readAll below keeps the whole file for
        // later comparison.
        if (!file.open(QIODevice::ReadOnly) || file.peek(kUnplayable.size()) == kUnplayable)
            throw VornikError(messages::cannotOpenSound(path, QStringLiteral("fake")));
        m_held = path;
        m_heldBytes = file.readAll();
    }
    bool isOpen() const override { return !m_held.isEmpty(); }
    void play() override
    {
        checkHeld();
        // Play without a held file leaves playing false.
        playing = isOpen();
    }
    void stop() override
    {
        checkHeld();
        playing = false;
        // Counts every stop that reaches the player, which tests use to tell whether the slot
        // called it at all.
        ++stops;
    }
    void close() override
    {
        checkHeld();
        release();
    }
    // A sound slot never gives its player a picture to show.
    void setVideoOutput(QVideoSink *) override {}

    const QString &held() const { return m_held; }
    // Runs at the start of every player call and in verifyPlayer. A held file that can no longer
    // be read, or whose bytes differ from those read at open, is added to touchedWhileHeld.
    // Nothing is checked when no file is held.
    void checkHeld()
    {
        if (m_held.isEmpty())
            return;
        QFile file(m_held);
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != m_heldBytes)
            touchedWhileHeld << m_held;
    }

    QStringList opened;
    QStringList touchedWhileHeld;
    bool playing = false;
    int stops = 0;

private:
    void release()
    {
        m_held.clear();
        m_heldBytes.clear();
        // Letting go of a file also ends playback.
        playing = false;
    }

    QString m_held;
    QByteArray m_heldBytes;
};

// A file that cannot be opened reads as empty.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// File names only, sorted, so that listings compare with sorted expected lists and leave
// subfolders out.
QStringList filesIn(const QString &folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.sort();
    return files;
}

// An install folder with its empty staging folder, an object folder, a folder of files the user
// picks from, and a slot "Звук" over a fake player.
struct SlotFixture {
    // The staging folder of the window the slot belongs to.
    QString staging() const { return StagingPath(install, "Аптечка"); }
    // The staged path for an extension: the slot's default name, a dot and the extension, inside
    // the staging folder. Tests that rename the slot build their paths by hand instead.
    QString staged(const QString &extension) const { return JoinPath(staging(), names::kSoundSlot + "." + extension); }
    QString objectSound(const QString &extension) const { return JoinPath(object, names::kSoundSlot + "." + extension); }
    // A file the user picks in the sound dialog.
    QString pick(const QString &name, const QByteArray &bytes)
    {
        // Picked files live in their own folder, apart from the staging and object folders.
        const QString path = JoinPath(root.path(), "picked.dir", name);
        writeBytes(path, bytes);
        return path;
    }

    QTemporaryDir root;
    // Made before the slot: where the staging folder lies depends on the installation being there.
    const bool foldersMade = QDir(root.path()).mkpath(JoinPath("install", names::kStagingFolder))
                             && QDir(root.path()).mkpath("object") && QDir(root.path()).mkpath("picked.dir");
    const QString install = JoinPath(root.path(), "install/");
    const QString object = JoinPath(root.path(), "object");
    // Member order matters: player takes the raw pointer before slot moves ownedPlayer out, so
    // tests can still inspect the fake after the slot has taken it over.
    std::unique_ptr<FakePlayer> ownedPlayer = std::make_unique<FakePlayer>();
    FakePlayer *player = ownedPlayer.get();
    SoundSlot slot{names::kSoundSlot, staging(), std::move(ownedPlayer)};
};

// The slot never lets a file change under the player, and the player holds the current file.
void verifyPlayer(SlotFixture &f)
{
    // Checks the currently held file once more, so a change made after the last player call is
    // also caught.
    f.player->checkHeld();
    QCOMPARE(f.player->touchedWhileHeld, QStringList());
}

void verifyEmpty(SlotFixture &f)
{
    QCOMPARE(f.slot.currentFile(), QString());
    QCOMPARE(f.slot.pendingFile(), QString());
    QVERIFY(!f.player->isOpen());
}

// Staged: the file shown is the pending one, and it is what the player holds.
void verifyStaged(SlotFixture &f, const QString &stagedFile)
{
    QCOMPARE(f.slot.currentFile(), stagedFile);
    QCOMPARE(f.slot.pendingFile(), stagedFile);
    QCOMPARE(f.player->held(), stagedFile);
}

// Saved: the object's file is current, nothing is pending, and the player holds that file.
void verifyObjectSound(SlotFixture &f, const QString &objectFile)
{
    QCOMPARE(f.slot.currentFile(), objectFile);
    QCOMPARE(f.slot.pendingFile(), QString());
    QCOMPARE(f.player->held(), objectFile);
}

} // namespace

class TestSoundSlot : public QObject {
    Q_OBJECT

private slots:
    void openFindsTheObjectSoundWithoutPlaying();
    void openWithoutSoundLeavesTheSlotEmpty();
    void playAndStopNeedACurrentFile();
    void playAndStopReportAFileThePlayerCouldNotOpen();
    void loadStagesThePickedFile_data();
    void loadStagesThePickedFile();
    void loadingTheSameExtensionAgainReplacesTheStagedFile();
    void loadedFileThePlayerCannotOpenStaysStaged();
    void pickedPathWithoutDotFailsToOpen();
    void commitMovesThePendingFileIntoTheObjectFolder_data();
    void commitMovesThePendingFileIntoTheObjectFolder();
    void commitKeepsOnlyTheLastPickAndStagedFilesWaitForClose();
    void commitWithoutPendingFileChangesNothing_data();
    void commitWithoutPendingFileChangesNothing();
    void commitOfAnUnplayableFileCopiesItAndKeepsThePendingFile();
    void rewindStopsOnlyAnOpenFile();
    void removeDeletesTheObjectSoundAtOnce_data();
    void removeDeletesTheObjectSoundAtOnce();
    void loadThenCloseLeavesTheObjectAsItWas();
    void closeRemovesEveryStagedFileOfTheSlot();
    void baseNameFollowsWhatTheSlotIsOpenedFor();
    void slotsOfTwoWindowsStageApart();
};

void TestSoundSlot::openFindsTheObjectSoundWithoutPlaying()
{
    SlotFixture f;
    writeBytes(f.objectSound("mp3"), "mp3 sound");
    writeBytes(f.objectSound("wma"), "wma sound");

    f.slot.open(f.object);

    // Of mp3 and wma the slot takes wma, the later one in FindSoundFile's order, and opening does
    // not start playback.
    verifyObjectSound(f, f.objectSound("wma"));
    QVERIFY(!f.player->playing);
    verifyPlayer(f);
}

void TestSoundSlot::openWithoutSoundLeavesTheSlotEmpty()
{
    SlotFixture f;
    // .ogg is outside the slot's extensions, so the slot stays empty and never calls the player's
    // open.
    writeBytes(JoinPath(f.object, "Звук.ogg"), "not a slot sound");

    f.slot.open(f.object);

    verifyEmpty(f);
    QCOMPARE(f.player->opened, QStringList());
}

void TestSoundSlot::playAndStopNeedACurrentFile()
{
    SlotFixture f;
    f.slot.play();
    f.slot.stop();
    QVERIFY(!f.player->playing);
    // With no current file, play and stop never reach the player.
    QCOMPARE(f.player->stops, 0);

    writeBytes(f.objectSound("wav"), "wav sound");
    f.slot.open(f.object);
    f.slot.play();
    QVERIFY(f.player->playing);
    f.slot.stop();
    QVERIFY(!f.player->playing);
    QCOMPARE(f.player->stops, 1);
}

void TestSoundSlot::playAndStopReportAFileThePlayerCouldNotOpen()
{
    SlotFixture f;
    writeBytes(f.objectSound("mp3"), FakePlayer::kUnplayable);

    // A refused object sound still becomes current, and later play and stop report that no device
    // is open instead of doing nothing. The exact English text of that message is pinned as well.
    QCOMPARE(ErrorOf([&] { f.slot.open(f.object); }), messages::cannotOpenSound(f.objectSound("mp3"), "fake"));
    QCOMPARE(f.slot.currentFile(), f.objectSound("mp3"));
    QCOMPARE(ErrorOf([&] { f.slot.play(); }), messages::noMediaDeviceOpen());
    QCOMPARE(ErrorOf([&] { f.slot.stop(); }), messages::noMediaDeviceOpen());
    QCOMPARE(messages::noMediaDeviceOpen(), QStringLiteral("No MCI device open"));
}

void TestSoundSlot::loadStagesThePickedFile_data()
{
    QTest::addColumn<QString>("pickedName");
    QTest::addColumn<QString>("stagedExtension");

    // Staging keeps the picked extension as given: its case, the part after the name's last dot,
    // and an extension FindSoundFile would not find.
    QTest::newRow("wav") << "Выстрел.wav" << "wav";
    QTest::newRow("case kept in staging") << "Shot.WAV" << "WAV";
    QTest::newRow("last dot of the name") << "shot.old.mp3" << "mp3";
    QTest::newRow("extension outside the order") << "shot.ogg" << "ogg";
}

void TestSoundSlot::loadStagesThePickedFile()
{
    QFETCH(QString, pickedName);
    QFETCH(QString, stagedExtension);

    SlotFixture f;
    writeBytes(f.objectSound("mp3"), "object sound");
    f.slot.open(f.object);

    f.slot.load(f.pick(pickedName, "picked sound"));

    verifyStaged(f, f.staged(stagedExtension));
    QCOMPARE(bytesOf(f.staged(stagedExtension)), QByteArray("picked sound"));
    // The staging folder holds only the new file, named for the slot rather than after the picked
    // file.
    QCOMPARE(filesIn(f.staging()), QStringList{names::kSoundSlot + "." + stagedExtension});
    QVERIFY(!f.player->playing);
    // Nothing reaches the object folder before the save.
    QCOMPARE(filesIn(f.object), QStringList{"Звук.mp3"});
    QCOMPARE(bytesOf(f.objectSound("mp3")), QByteArray("object sound"));
    verifyPlayer(f);
}

void TestSoundSlot::loadingTheSameExtensionAgainReplacesTheStagedFile()
{
    SlotFixture f;
    f.slot.load(f.pick("first.wav", "first"));
    f.slot.play();

    // Loading again over a staged file of the same extension rewrites it; the fake's checks show
    // the player let go of it first, and playback is left stopped.
    f.slot.load(f.pick("second.wav", "second"));

    verifyStaged(f, f.staged("wav"));
    QCOMPARE(bytesOf(f.staged("wav")), QByteArray("second"));
    QVERIFY(!f.player->playing);
    verifyPlayer(f);
}

void TestSoundSlot::loadedFileThePlayerCannotOpenStaysStaged()
{
    SlotFixture f;
    const QString picked = f.pick("broken.mp3", FakePlayer::kUnplayable + " bytes");

    // The error names the staged path, since that is the file the player was given.
    QCOMPARE(ErrorOf([&] { f.slot.load(picked); }), messages::cannotOpenSound(f.staged("mp3"), "fake"));

    // The failed load still becomes current and pending, and its copy stays for commit.
    QCOMPARE(f.slot.currentFile(), f.staged("mp3"));
    QCOMPARE(f.slot.pendingFile(), f.staged("mp3"));
    QVERIFY(!f.player->isOpen());
    QVERIFY(QFile::exists(f.staged("mp3")));
}

void TestSoundSlot::pickedPathWithoutDotFailsToOpen()
{
    SlotFixture f;
    const QString picked = JoinPath(f.root.path(), "sounds", "shot");
    QDir(f.root.path()).mkpath("sounds");
    writeBytes(picked, "sound without extension");
    // With no dot, ExtensionOf yields the whole path, so the expected staged name is the slot
    // name, a dot and the full picked path; the listing below shows that no such file is made.
    const QString staged = f.staged(picked);

    QCOMPARE(ErrorOf([&] { f.slot.load(picked); }), messages::cannotOpenSound(staged, "fake"));

    QCOMPARE(f.slot.pendingFile(), staged);
    QCOMPARE(f.slot.currentFile(), staged);
    QCOMPARE(filesIn(f.staging()), QStringList());
    // The save then finds no pending file to move.
    f.slot.commit(f.object);
    QCOMPARE(filesIn(f.object), QStringList());
}

void TestSoundSlot::commitMovesThePendingFileIntoTheObjectFolder_data()
{
    QTest::addColumn<QStringList>("objectSounds");
    QTest::addColumn<QString>("pickedName");
    QTest::addColumn<QString>("savedExtension");

    // The saved extension is the picked one in lower case, whatever the old sounds were; the
    // object's other sounds go, and the icon stays.
    QTest::newRow("wav over mp3") << QStringList{"mp3"} << "Выстрел.wav" << "wav";
    QTest::newRow("mp3 over wma and wav") << QStringList{"wma", "wav"} << "shot.mp3" << "mp3";
    QTest::newRow("no sound before") << QStringList() << "shot.wave" << "wave";
    QTest::newRow("upper case folded") << QStringList{"wav"} << "Shot.WAV" << "wav";
    QTest::newRow("mixed case folded") << QStringList() << "Shot.Mid" << "mid";
}

void TestSoundSlot::commitMovesThePendingFileIntoTheObjectFolder()
{
    QFETCH(QStringList, objectSounds);
    QFETCH(QString, pickedName);
    QFETCH(QString, savedExtension);

    SlotFixture f;
    for (const QString &extension : objectSounds)
        writeBytes(f.objectSound(extension), "old " + extension.toUtf8());
    writeBytes(JoinPath(f.object, names::kObjectIcon), "icon");
    f.slot.open(f.object);
    f.slot.load(f.pick(pickedName, "picked sound"));

    f.slot.commit(f.object);

    verifyObjectSound(f, f.objectSound(savedExtension));
    QCOMPARE(bytesOf(f.objectSound(savedExtension)), QByteArray("picked sound"));
    QStringList expected{names::kObjectIcon, names::kSoundSlot + "." + savedExtension};
    expected.sort();
    QCOMPARE(filesIn(f.object), expected);
    // FindSoundFile, the lookup open relies on, now finds the new file.
    QCOMPARE(FindSoundFile(JoinPath(f.object, names::kSoundSlot)), f.objectSound(savedExtension));
    // The pending file was moved out of staging, not copied.
    QCOMPARE(filesIn(f.staging()), QStringList());
    verifyPlayer(f);
}

void TestSoundSlot::commitKeepsOnlyTheLastPickAndStagedFilesWaitForClose()
{
    SlotFixture f;
    writeBytes(f.objectSound("wma"), "old wma");
    f.slot.open(f.object);
    f.slot.load(f.pick("first.wav", "wav sound"));
    // A load with a new extension leaves the earlier staged file in place; only the last load
    // becomes pending.
    f.slot.load(f.pick("second.mp3", "mp3 sound"));
    verifyStaged(f, f.staged("mp3"));

    f.slot.commit(f.object);

    verifyObjectSound(f, f.objectSound("mp3"));
    QCOMPARE(filesIn(f.object), QStringList{"Звук.mp3"});
    QCOMPARE(bytesOf(f.objectSound("mp3")), QByteArray("mp3 sound"));
    // The wma sound was replaced, and the earlier wav pick stays staged until close.
    QCOMPARE(filesIn(f.staging()), QStringList{"Звук.wav"});
    // A second save has nothing pending and changes nothing.
    f.slot.commit(f.object);
    verifyObjectSound(f, f.objectSound("mp3"));
    QCOMPARE(filesIn(f.staging()), QStringList{"Звук.wav"});

    f.slot.close();

    verifyEmpty(f);
    // close deletes the leftover staged pick and keeps the committed sound.
    QCOMPARE(filesIn(f.staging()), QStringList());
    QCOMPARE(filesIn(f.object), QStringList{"Звук.mp3"});
    verifyPlayer(f);
}

void TestSoundSlot::commitWithoutPendingFileChangesNothing_data()
{
    QTest::addColumn<bool>("objectHasSound");
    QTest::addColumn<bool>("pendingVanished");

    QTest::newRow("empty slot") << false << false;
    QTest::newRow("object sound") << true << false;
    QTest::newRow("pending file gone from the staging folder") << true << true;
}

void TestSoundSlot::commitWithoutPendingFileChangesNothing()
{
    QFETCH(bool, objectHasSound);
    QFETCH(bool, pendingVanished);

    SlotFixture f;
    if (objectHasSound)
        writeBytes(f.objectSound("wav"), "object sound");
    f.slot.open(f.object);
    if (pendingVanished) {
        // A staged file the player could not open is held by nobody; then something outside the
        // editor removes it.
        ErrorOf([&] { f.slot.load(f.pick("picked.mp3", FakePlayer::kUnplayable)); });
        QVERIFY(QFile::remove(f.staged("mp3")));
    }
    // A snapshot of the slot and the player, to compare after commit.
    const QString current = f.slot.currentFile();
    const QString pending = f.slot.pendingFile();
    const QStringList opened = f.player->opened;

    f.slot.commit(f.object);

    QCOMPARE(f.slot.currentFile(), current);
    QCOMPARE(f.slot.pendingFile(), pending);
    // The player was not asked to open anything again.
    QCOMPARE(f.player->opened, opened);
    QCOMPARE(filesIn(f.object), objectHasSound ? QStringList{"Звук.wav"} : QStringList());
    if (objectHasSound)
        QCOMPARE(bytesOf(f.objectSound("wav")), QByteArray("object sound"));
    verifyPlayer(f);
}

void TestSoundSlot::commitOfAnUnplayableFileCopiesItAndKeepsThePendingFile()
{
    SlotFixture f;
    writeBytes(f.objectSound("mp3"), "old mp3");
    f.slot.open(f.object);
    const QString picked = f.pick("broken.wav", FakePlayer::kUnplayable);
    ErrorOf([&] { f.slot.load(picked); });

    // The copy still lands in the object folder and becomes current, but the player refuses it, so
    // the error names the object's file.
    QCOMPARE(ErrorOf([&] { f.slot.commit(f.object); }), messages::cannotOpenSound(f.objectSound("wav"), "fake"));

    QCOMPARE(filesIn(f.object), QStringList{"Звук.wav"});
    QCOMPARE(bytesOf(f.objectSound("wav")), FakePlayer::kUnplayable);
    QCOMPARE(f.slot.currentFile(), f.objectSound("wav"));
    // The staged file is still pending and present, so in this case commit copied it rather than
    // moving it.
    QCOMPARE(f.slot.pendingFile(), f.staged("wav"));
    QVERIFY(QFile::exists(f.staged("wav")));
    QVERIFY(!f.player->isOpen());

    // close still clears the slot and its staging.
    f.slot.close();
    verifyEmpty(f);
    QCOMPARE(filesIn(f.staging()), QStringList());
}

void TestSoundSlot::rewindStopsOnlyAnOpenFile()
{
    SlotFixture f;
    // rewind without any file does not reach the player.
    f.slot.rewind();
    QCOMPARE(f.player->stops, 0);

    writeBytes(f.objectSound("wav"), FakePlayer::kUnplayable);
    ErrorOf([&] { f.slot.open(f.object); });
    // Nor does rewind reach it when the player refused the current file.
    f.slot.rewind();
    QCOMPARE(f.player->stops, 0);

    f.slot.load(f.pick("good.mp3", "good"));
    f.slot.play();
    // With an open file, rewind stops once and playback ends.
    f.slot.rewind();
    QVERIFY(!f.player->playing);
    QCOMPARE(f.player->stops, 1);
}

void TestSoundSlot::removeDeletesTheObjectSoundAtOnce_data()
{
    QTest::addColumn<bool>("staged");

    QTest::newRow("object sound") << false;
    QTest::newRow("staged over an object sound") << true;
}

void TestSoundSlot::removeDeletesTheObjectSoundAtOnce()
{
    QFETCH(bool, staged);

    SlotFixture f;
    writeBytes(f.objectSound("mp3"), "mp3");
    writeBytes(f.objectSound("wma"), "wma");
    writeBytes(JoinPath(f.object, names::kObjectTexture), "texture");
    f.slot.open(f.object);
    if (staged)
        f.slot.load(f.pick("picked.wav", "picked"));
    // Playing during the remove checks that the slot lets the file go before deleting it.
    f.slot.play();

    // remove deletes every sound of the slot, here both mp3 and wma, and leaves the texture.
    f.slot.remove(f.object);

    verifyEmpty(f);
    QCOMPARE(filesIn(f.object), QStringList{names::kObjectTexture});
    // remove does not delete a staged pick; close takes it later.
    QCOMPARE(filesIn(f.staging()), staged ? QStringList{"Звук.wav"} : QStringList());
    // Removed is empty: a save has nothing to move, and closing does not bring the sound back.
    f.slot.commit(f.object);
    f.slot.close();
    QCOMPARE(filesIn(f.object), QStringList{names::kObjectTexture});
    QCOMPARE(filesIn(f.staging()), QStringList());
    f.slot.open(f.object);
    verifyEmpty(f);
    verifyPlayer(f);
}

void TestSoundSlot::loadThenCloseLeavesTheObjectAsItWas()
{
    SlotFixture f;
    writeBytes(f.objectSound("mp3"), "object sound");
    f.slot.open(f.object);
    f.slot.load(f.pick("Выстрел.wav", "picked"));
    f.slot.play();

    // Closing discards the staged pick, so the object folder keeps its old mp3.
    f.slot.close();

    verifyEmpty(f);
    QCOMPARE(filesIn(f.object), QStringList{"Звук.mp3"});
    QCOMPARE(bytesOf(f.objectSound("mp3")), QByteArray("object sound"));
    QCOMPARE(filesIn(f.staging()), QStringList());
    // The next opening shows the object's own sound again.
    f.slot.open(f.object);
    verifyObjectSound(f, f.objectSound("mp3"));
    verifyPlayer(f);
}

void TestSoundSlot::closeRemovesEveryStagedFileOfTheSlot()
{
    SlotFixture f;
    // Left by an editor of an earlier run, and a staged file of another slot of the same window.
    QVERIFY(QDir().mkpath(f.staging()));
    writeBytes(f.staged("wma"), "left over");
    writeBytes(JoinPath(f.staging(), "Ходьба.wav"), "other slot");
    for (const QString &name : QStringList{"a.wav", "b.mp3", "c.WAV", "d.ogg"})
        f.slot.load(f.pick(name, name.toUtf8()));
    // Six names: the leftover Звук.wma, the other slot's file, and four picks staged as Звук.wav,
    // Звук.mp3, Звук.WAV and Звук.ogg, where a.wav and c.WAV stay two distinct files.
    QCOMPARE(filesIn(f.staging()).size(), 6);

    f.slot.close();

    verifyEmpty(f);
    // close deletes every file under the slot's name, including one it did not stage, but no file
    // of another slot.
    QCOMPARE(filesIn(f.staging()), QStringList{"Ходьба.wav"});
    verifyPlayer(f);
}

void TestSoundSlot::baseNameFollowsWhatTheSlotIsOpenedFor()
{
    SlotFixture f;
    const QString first = JoinPath(f.object, "Карта1.wav");
    const QString second = JoinPath(f.object, "Карта2.mp3");
    writeBytes(first, "first");
    writeBytes(second, "second");
    // The base name replaces the default in every file name the slot looks for, stages and saves.
    f.slot.setBaseName("Карта1");
    f.slot.open(f.object);
    verifyObjectSound(f, first);
    f.slot.load(f.pick("Новый.wma", "new"));
    verifyStaged(f, JoinPath(f.staging(), "Карта1.wma"));

    // Renamed before closing: the file staged under the earlier name goes all the same.
    f.slot.setBaseName("Карта2");
    f.slot.close();
    QCOMPARE(filesIn(f.staging()), QStringList());
    f.slot.open(f.object);
    verifyObjectSound(f, second);
    f.slot.load(f.pick("Другой.wav", "other"));
    f.slot.commit(f.object);
    // After the rename the slot finds Карта2.mp3, and committing the wav pick replaces it with
    // Карта2.wav while Карта1.wav stays as written.
    QCOMPARE(filesIn(f.object), QStringList({"Карта1.wav", "Карта2.wav"}));
    QCOMPARE(bytesOf(first), QByteArray("first"));
    QCOMPARE(bytesOf(JoinPath(f.object, "Карта2.wav")), QByteArray("other"));
    verifyPlayer(f);
}

// Two windows open at once, each with a slot "Звук" and a picked WAV: each window's folder holds
// its own pick, made when the first file is staged and gone with the window's last one.
void TestSoundSlot::slotsOfTwoWindowsStageApart()
{
    SlotFixture f;
    // A second window's staging folder, named for that window, in the same install.
    const QString otherStaging = StagingPath(f.install, "Дверь");
    const QString otherObject = JoinPath(f.root.path(), "other object");
    QVERIFY(QDir().mkpath(otherObject));
    SoundSlot other{names::kSoundSlot, otherStaging, std::make_unique<FakePlayer>()};

    f.slot.load(f.pick("Первый.wav", "first"));
    other.load(f.pick("Второй.wav", "second"));
    QCOMPARE(other.pendingFile(), JoinPath(otherStaging, "Звук.wav"));
    QCOMPARE(bytesOf(f.staged("wav")), QByteArray("first"));

    other.commit(otherObject);
    QCOMPARE(bytesOf(JoinPath(otherObject, "Звук.wav")), QByteArray("second"));
    other.close();
    // Once its only staged file is gone, the other window's staging folder is removed as well.
    QVERIFY(!QDir(otherStaging).exists());

    // The first slot's pick is untouched by the other window's commit and close.
    QCOMPARE(f.slot.pendingFile(), f.staged("wav"));
    f.slot.commit(f.object);
    QCOMPARE(bytesOf(f.objectSound("wav")), QByteArray("first"));
    f.slot.close();
    // Once both slots have closed, listing StagingPath with an empty window name shows nothing
    // left behind.
    QCOMPARE(QDir(StagingPath(f.install, QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    verifyPlayer(f);
}

QTEST_GUILESS_MAIN(TestSoundSlot)
#include "tst_sound_slot.moc"
