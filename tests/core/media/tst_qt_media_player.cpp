/*
 * Runs the Qt-based media player on real WAV files made by SineWave in a temporary folder. It
 * covers opening, playing and stopping, refusing files the player cannot decode, and letting go of
 * each file on reopening and closing. The last test puts a SoundSlot over this player and follows
 * one sound through open, load, commit and remove. Whether a file is still held is read from the
 * process's open descriptors rather than from a failed write. Every test is skipped when Qt
 * Multimedia has no decoding backend.
 */
#include "core/error/messages.h"
#include "core/media/qt_media_player.h"
#include "core/media/sound_slot.h"
#include "core/project/names.h"
#include "core/project/own_files.h"
#include "core/project/paths.h"
#include "support/error_of.h"
#include "support/sine_wave.h"

#include <QMediaFormat>
#include <QtTest>

using namespace vornik;
using vornik::test::ErrorOf;
using vornik::test::SineWave;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether this process has the file open, also after it was deleted: a player that keeps a file
// open would lock it on other systems.
bool heldByProcess(const QString &path)
{
    // Each link under /proc/self/fd names the absolute path of an open file, with " (deleted)"
    // added once the file is removed, so both forms are matched. Where /proc/self/fd does not
    // exist, the loop finds nothing and the answer is false.
    const QString target = QFileInfo(path).absoluteFilePath();
    const QString deleted = target + QStringLiteral(" (deleted)");
    QDirIterator descriptors("/proc/self/fd", QDir::Files | QDir::System);
    while (descriptors.hasNext()) {
        descriptors.next();
        const QString link = descriptors.fileInfo().symLinkTarget();
        if (link == target || link == deleted)
            return true;
    }
    return false;
}

} // namespace

class TestQtMediaPlayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensAShortWaveFileReadyToPlay();
    void playsAndStopsAtTheStart();
    void refusesAFileItCannotPlay_data();
    void refusesAFileItCannotPlay();
    void closeReleasesTheFile();
    void slotReplacesAndRemovesTheSoundItHasOpen();

private:
    // Shared by all tests of the class; each test writes under its own file names.
    QTemporaryDir m_dir;
};

void TestQtMediaPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // With no decode formats no file can be opened, so skipping here skips the whole class instead
    // of failing every test.
    if (QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty())
        QSKIP("Qt Multimedia found no media backend here, so no file can be loaded");
}

void TestQtMediaPlayer::opensAShortWaveFileReadyToPlay()
{
    const QString path = JoinPath(m_dir.path(), "Звук.wav");
    writeBytes(path, SineWave(440, 300));
    QtMediaPlayer player;
    QVERIFY(!player.isOpen());

    player.open(path);

    QVERIFY(player.isOpen());
}

void TestQtMediaPlayer::playsAndStopsAtTheStart()
{
    const QString path = JoinPath(m_dir.path(), "play.wav");
    writeBytes(path, SineWave(440, 3000));
    QtMediaPlayer player;
    player.open(path);

    // Each stop goes back to the start, from wherever playing had got to, and keeps the file.
    for (int round = 0; round < 2; ++round) {
        player.play();
        QVERIFY(player.isPlaying());
        // Playback runs asynchronously, so the position is polled for up to 5000 ms until it has
        // moved past 0.
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 0, 5000);
        player.stop();
        QVERIFY(!player.isPlaying());
        // Stop rewinds at once, so the position reads 0 right after it without waiting.
        QCOMPARE(player.position(), qint64(0));
        QVERIFY(player.isOpen());
    }
}

void TestQtMediaPlayer::refusesAFileItCannotPlay_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");

    // The missing-file row writes nothing, so open meets a path that does not exist.
    QTest::newRow("garbage") << QByteArray(4096, '\x5a') << true;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("missing file") << QByteArray() << false;
}

void TestQtMediaPlayer::refusesAFileItCannotPlay()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);

    // The data tag gives each row its own file name within the shared folder.
    const QString path = JoinPath(m_dir.path(), QStringLiteral("Плохой %1.mp3").arg(QTest::currentDataTag()));
    if (exists)
        writeBytes(path, bytes);
    QtMediaPlayer player;

    const QString error = ErrorOf([&] { player.open(path); });

    // cannotOpenSound with an empty reason is the message's fixed start; a longer text shows that
    // the player appended why it failed.
    QVERIFY2(error.startsWith(messages::cannotOpenSound(path, QString())), qPrintable(error));
    QVERIFY2(error.size() > messages::cannotOpenSound(path, QString()).size(), "the reason is missing");
    QVERIFY(!player.isOpen());
    // A refused file must not stay open in the process.
    QVERIFY(!heldByProcess(path));
    // A refused file leaves the player usable.
    const QString good = JoinPath(m_dir.path(), "good.wav");
    writeBytes(good, SineWave(330, 200));
    player.open(good);
    QVERIFY(player.isOpen());
}

void TestQtMediaPlayer::closeReleasesTheFile()
{
    const QString first = JoinPath(m_dir.path(), "first.wav");
    const QString second = JoinPath(m_dir.path(), "second.wav");
    writeBytes(first, SineWave(440, 300));
    writeBytes(second, SineWave(550, 300));
    QtMediaPlayer player;

    // Opening a second file while the first plays must let the first go; QTRY_VERIFY polls because
    // the backend may close it a little later.
    player.open(first);
    player.play();
    player.open(second);
    QTRY_VERIFY(!heldByProcess(first));

    player.close();
    QVERIFY(!player.isOpen());
    QTRY_VERIFY(!heldByProcess(second));
    // Closing a player that is already closed is expected to go through without an exception.
    player.close();
}

void TestQtMediaPlayer::slotReplacesAndRemovesTheSoundItHasOpen()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The install folder needs its staging subfolder before StagingPath is used.
    QDir(root.path()).mkpath(JoinPath("install", names::kStagingFolder));
    QDir(root.path()).mkpath("object");
    const QString install = JoinPath(root.path(), "install/");
    const QString object = JoinPath(root.path(), "object");
    const QString objectSound = JoinPath(object, names::kSoundSlot + ".wav");
    const QString picked = JoinPath(root.path(), "Выстрел.WAV");
    const QByteArray oldSound = SineWave(440, 300);
    const QByteArray newSound = SineWave(880, 400);
    writeBytes(objectSound, oldSound);
    writeBytes(picked, newSound);
    const QString staging = StagingPath(install, "Аптечка");
    // The slot takes over the player through the unique_ptr.
    SoundSlot slot(names::kSoundSlot, staging, std::make_unique<QtMediaPlayer>());

    slot.open(object);
    QCOMPARE(slot.currentFile(), objectSound);
    // Opening the slot opens the object's sound in the player, which then holds it.
    QVERIFY(heldByProcess(objectSound));
    slot.play();
    slot.load(picked);
    const QString staged = JoinPath(staging, names::kSoundSlot + ".WAV");
    // The staged copy keeps the picked file's upper-case extension.
    QCOMPARE(slot.pendingFile(), staged);
    // Loading moves the player to the staged file, releasing the object's sound so that commit can
    // replace it.
    QTRY_VERIFY(!heldByProcess(objectSound));
    slot.commit(object);

    QCOMPARE(slot.currentFile(), objectSound);
    QCOMPARE(slot.pendingFile(), QString());
    // Commit writes the picked bytes under the object's lower-case name, empties the staging
    // folder and leaves the player holding the object's file again.
    QCOMPARE(bytesOf(objectSound), newSound);
    QTRY_VERIFY(!heldByProcess(staged));
    QVERIFY(heldByProcess(objectSound));
    QCOMPARE(QDir(staging).entryList(QDir::Files), QStringList());
    slot.play();
    slot.stop();

    slot.remove(object);
    // remove deletes the file at once, and the player lets it go.
    QVERIFY(!QFile::exists(objectSound));
    QTRY_VERIFY(!heldByProcess(objectSound));
    slot.close();
}

QTEST_GUILESS_MAIN(TestQtMediaPlayer)
#include "tst_qt_media_player.moc"
