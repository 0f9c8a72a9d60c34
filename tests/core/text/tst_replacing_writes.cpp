/*
 * Checks that each of the editor's seven replacing writes keeps the existing file intact when the
 * disk fails mid-write, and replaces it when the disk does not fail. The writes are a map save, an
 * INI key, a tree list, a text file, a picture, a file copy and a sound slot commit.
 * `WriteFixture` opens a bare project, seeds the target with `kOldBytes` and returns a `WriteCase`
 * holding the write and an optional saved-state probe. Under an `InjectedDiskFault`, the faulted
 * test requires several things: an error naming the target, the old bytes unchanged, the same file
 * listing beside the target, no saved state, and no unscripted dialog.
 */
#include "core/ini/ini_file.h"
#include "core/map/map_operations.h"
#include "core/media/media_player.h"
#include "core/media/sound_slot.h"
#include "core/objects/picture_file.h"
#include "core/project/file_copies.h"
#include "core/project/names.h"
#include "core/project/own_files.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "support/error_of.h"
#include "support/test_editor.h"
#include "support/write_faults.h"

#include <QtTest>

#include <functional>

using namespace vornik;
using vornik::test::DiskFault;
using vornik::test::ErrorOf;
using vornik::test::InjectedDiskFault;
using vornik::test::TestEditor;

namespace {

// One value per replacing write; `writers()` gives each a row name.
enum class Writer { Map, IniKey, TreeList, Text, Picture, Copy, SoundCommit };

// Holds no file, so nothing but the slot touches the sound files.
class SilentPlayer final : public MediaPlayer {
public:
    // Only records the state, so the slot sees an open player without any file being held.
    void open(const QString &) override { m_open = true; }
    bool isOpen() const override { return m_open; }
    void play() override {}
    void stop() override {}
    void close() override { m_open = false; }
    void setVideoOutput(QVideoSink *) override {}

private:
    bool m_open = false;
};

// The old file every write replaces; longer than the bytes a failing write lets through.
const QByteArray kOldBytes = "old contents\r\nof the file, kept whole\r\n";
// Passed to every injected fault. A write cut off after 8 bytes would leave a file shorter than
// `kOldBytes`, so the byte comparison catches it.
constexpr qint64 kBytesLetThrough = 8;

// One replacing write of the program over an existing file, and what it reports afterwards.
struct WriteCase {
    // The file that must survive a fault, and whose path the reported error must contain.
    QString target;
    std::function<void()> write;
    // Whether the program now takes the write as done; empty for writers that keep no such state.
    std::function<bool()> takenAsSaved;
};

struct WriteFixture {
    // The bare project supplies the folder under which every target is placed.
    WriteFixture() { editor.openBareProject(); }

    QString folder() const { return editor.project.projectFolder; }
    QString file(const QString &relative) const { return JoinPath(folder(), relative); }
    void put(const QString &path, const QByteArray &bytes) const { WriteFileBytes(path, bytes); }

    WriteCase make(Writer writer)
    {
        switch (writer) {
        case Writer::Map: {
            // A modified map plus one scripted "yes" lets `OfferToSaveMap` go on to the save
            // without an unscripted dialog. Saved means `mapModified` has been cleared.
            editor.project.currentMap = QStringLiteral("Карта1");
            editor.project.mapModified = true;
            editor.dialogs.yesNoAnswers = {true};
            const QString target = MapFilePath(folder(), *editor.project.currentMap);
            put(target, kOldBytes);
            return {target, [this] { OfferToSaveMap(editor.context); }, [this] { return !editor.project.mapModified; }};
        }
        case Writer::IniKey: {
            const QString target = file(QStringLiteral("Игра.fps"));
            put(target, kOldBytes);
            // No saved-state probe here, so both tests skip that check for this writer.
            return {target, [target] { IniFile(target).writeString("test", "level", "2"); }};
        }
        case Writer::TreeList: {
            const QString target = MapListPath(folder());
            put(target, kOldBytes);
            // One entry, so the saved list differs from the old bytes.
            return {target, [this, target] {
                        TreeList list;
                        list.addSibling(0, QStringLiteral("Уровень один"));
                        list.save(target);
                    }};
        }
        case Writer::Text: {
            const QString target = InformationPath(folder());
            put(target, kOldBytes);
            return {target, [target] { WriteTextFile(target, QStringLiteral("Новые заметки автора\nв две строки")); }};
        }
        case Writer::Picture: {
            const QString target = file(QStringLiteral("Картинка.png"));
            put(target, kOldBytes);
            return {target, [target] {
                        // A 16×16 red picture saved as PNG over the old bytes.
                        QImage picture(16, 16, QImage::Format_RGB32);
                        picture.fill(Qt::red);
                        WritePicture(picture, target, "PNG");
                    }};
        }
        case Writer::Copy: {
            const QString source = file(QStringLiteral("Источник.png"));
            const QString target = file(QStringLiteral("Копия.png"));
            // The 100-byte source differs from `kOldBytes`, so a successful copy visibly changes
            // the target.
            put(source, QByteArray(100, 'n'));
            put(target, kOldBytes);
            return {target, [source, target] { CopyFileReplacing(source, target); }};
        }
        case Writer::SoundCommit: {
            // The slot file is seeded in a fresh object folder, and a picked sound is loaded from
            // a staging folder. The commit writes it over the slot file. Saved means the pending
            // file is cleared or no longer exists; a failed commit must keep it.
            const QString objectFolder = ObjectFolderPath(folder(), QStringLiteral("Колонка"));
            MakeFolder(objectFolder);
            const QString target = JoinPath(objectFolder, names::kSoundSlot + QStringLiteral(".wav"));
            put(target, kOldBytes);
            const QString picked = file(QStringLiteral("Выбранный.wav"));
            put(picked, QByteArray(100, 's'));
            const QString staging = StagingPath(editor.install.installFolder(), QStringLiteral("Аудио"));
            // Held in `sound` because the returned lambdas use the slot after `make` returns.
            sound = std::make_unique<SoundSlot>(names::kSoundSlot, staging, std::make_unique<SilentPlayer>());
            sound->open(objectFolder);
            sound->load(picked);
            return {target, [this, objectFolder] { sound->commit(objectFolder); }, [this] {
                        return sound->pendingFile().isEmpty() || !QFile::exists(sound->pendingFile());
                    }};
        }
        }
        // Reached by no listed writer; yields an empty case.
        return {};
    }

    TestEditor editor;
    std::unique_ptr<SoundSlot> sound;
};

QStringList filesBeside(const QString &path)
{
    // Lists hidden files too, sorted by name, so any temporary file a failed write leaves behind
    // changes the listing.
    return QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

const QList<std::pair<const char *, Writer>> &writers()
{
    static const QList<std::pair<const char *, Writer>> all{
        {"map", Writer::Map},         {"INI key", Writer::IniKey}, {"tree list", Writer::TreeList},
        {"text", Writer::Text},       {"picture", Writer::Picture}, {"copy", Writer::Copy},
        {"sound commit", Writer::SoundCommit},
    };
    return all;
}

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(DiskFault)

class TestReplacingWrites : public QObject {
    Q_OBJECT

private slots:
    void faultKeepsTheOldFile_data();
    void faultKeepsTheOldFile();
    void writeWithoutFaultReplacesTheFile_data();
    void writeWithoutFaultReplacesTheFile();
};

void TestReplacingWrites::faultKeepsTheOldFile_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<DiskFault>("fault");
    const QList<std::pair<const char *, DiskFault>> faults{
        {"no space", DiskFault::NoSpace},
        {"fails after some bytes", DiskFault::FailsAfter},
        {"read-only", DiskFault::ReadOnly},
        {"system file size limit", DiskFault::FileSizeLimit},
    };
    // Every fault is paired with every writer: 4 × 7 = 28 rows.
    for (const auto &[faultName, fault] : faults) {
        for (const auto &[writerName, writer] : writers())
            QTest::addRow("%s, %s", writerName, faultName) << writer << fault;
    }
}

void TestReplacingWrites::faultKeepsTheOldFile()
{
    QFETCH(Writer, writer);
    QFETCH(DiskFault, fault);
    WriteFixture fixture;
    const WriteCase write = fixture.make(writer);
    const QStringList before = filesBeside(write.target);

    QString error;
    {
        // The scope ends the fault before the file is read back.
        InjectedDiskFault injected(fault, kBytesLetThrough);
        error = ErrorOf(write.write);
    }

    // On failure, the actual error text is printed.
    QVERIFY2(error.contains(write.target), qPrintable(error));
    QCOMPARE(ReadFileBytes(write.target), kOldBytes);
    QCOMPARE(filesBeside(write.target), before);
    // Writers without a probe pass; the others must not report the write as saved.
    QVERIFY(!write.takenAsSaved || !write.takenAsSaved());
    // The write must not have asked anything beyond the scripted answers.
    QVERIFY(!fixture.editor.dialogs.hasUnscripted());
}

void TestReplacingWrites::writeWithoutFaultReplacesTheFile_data()
{
    QTest::addColumn<Writer>("writer");
    for (const auto &[name, writer] : writers())
        QTest::addRow("%s", name) << writer;
}

void TestReplacingWrites::writeWithoutFaultReplacesTheFile()
{
    QFETCH(Writer, writer);
    WriteFixture fixture;
    const WriteCase write = fixture.make(writer);

    QCOMPARE(ErrorOf(write.write), QString());
    // Only checks that the content changed, not its exact new bytes.
    QVERIFY(ReadFileBytes(write.target) != kOldBytes);
    QVERIFY(!write.takenAsSaved || write.takenAsSaved());
    QVERIFY(!fixture.editor.dialogs.hasUnscripted());
}

QTEST_GUILESS_MAIN(TestReplacingWrites)
#include "tst_replacing_writes.moc"
