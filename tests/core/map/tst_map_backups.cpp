#include "core/error/vornik_error.h"
#include "core/map/map_backups.h"
#include "core/map/map_document.h"
#include "core/map/map_list.h"
#include "core/map/map_operations.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"
#include "core/treelist/tree_list.h"
#include "support/test_editor.h"

#include <QtTest>

using namespace vornik;
using vornik::test::TestEditor;

namespace {

// A project with the wall Кирпич selected in the object tree and the maps Карта1 and Карта12.
struct BackupFixture {
    BackupFixture()
    {
        editor.openBareProject();
        editor.addObject("Стена", "Кирпич");
        editor.objectTree.setSelected(editor.objectTree.findText("[Стена]Кирпич"));
        editor.project.currentObjectKind = "Стена";
        editor.project.currentObjectName = "Кирпич";
        editor.mapList.addSibling(0, "Карта1");
        editor.mapList.addSibling(0, "Карта12");
        editor.mapList.setSelected(1);
        editor.project.currentMap = "Карта1";
    }

    QString folder() const { return editor.project.projectFolder; }
    QString mapFile(const QString &name = "Карта1") const { return MapFilePath(folder(), name); }
    // One more wall, then the map saved as "Карта1"; returns what the file now holds.
    QByteArray placeAndSave(const QString &name = "Карта1")
    {
        AddPlacedObject(editor.context, editor.map.count() * 32, 0);
        SaveMap(editor.context, name);
        return ReadFileBytes(mapFile(name));
    }
    QList<QByteArray> backupContents(const QString &name = "Карта1") const
    {
        QList<QByteArray> contents;
        for (const QString &backup : MapBackups(folder(), name))
            contents << ReadFileBytes(backup);
        return contents;
    }

    TestEditor editor;
};

} // namespace

class TestMapBackups : public QObject {
    Q_OBJECT

private slots:
    void eachSaveKeepsThePreviousVersion();
    void backupsAreNamedByMapAndTime();
    void failedBackupStillSaves();
    void deletedMapIsKept();
    void renamedMapTakesItsBackups();
};

void TestMapBackups::eachSaveKeepsThePreviousVersion()
{
    BackupFixture f;
    QList<QByteArray> saved;
    for (int save = 0; save < 12; ++save)
        saved << f.placeAndSave();
    // The first save replaced no file; the eleven after it kept the version before them, and only
    // the newest ten of those stay.
    QCOMPARE(f.backupContents(), saved.mid(1, 10));
    QCOMPARE(ReadFileBytes(f.mapFile()), saved.last());

    // A save that writes what the file already holds keeps no copy of it.
    SaveMap(f.editor.context, "Карта1");
    QCOMPARE(f.backupContents(), saved.mid(1, 10));

    // Another map's saves neither count among Карта1's backups nor push them out.
    f.placeAndSave("Карта12");
    f.placeAndSave("Карта12");
    QCOMPARE(f.backupContents("Карта12").count(), 1);
    QCOMPARE(f.backupContents(), saved.mid(1, 10));
    QVERIFY(f.editor.dialogs.asked.isEmpty());
}

void TestMapBackups::backupsAreNamedByMapAndTime()
{
    BackupFixture f;
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    for (int save = 0; save < 4; ++save)
        f.placeAndSave();
    const QStringList backups = MapBackups(f.folder(), "Карта1");
    QCOMPARE(backups.count(), 3);
    QDateTime previous = before;
    for (const QString &backup : backups) {
        QCOMPARE(QFileInfo(backup).absolutePath(), QFileInfo(JoinPath(f.folder(), "Резервные копии")).absoluteFilePath());
        const QString name = QFileInfo(backup).fileName();
        QVERIFY2(name.startsWith("Карта1 ") && name.endsWith(".map_.txt"), qPrintable(name));
        const QDateTime time = QDateTime::fromString(name.mid(7, 23), "yyyy-MM-dd HH-mm-ss-zzz");
        QVERIFY2(time > previous, qPrintable(name));
        previous = time;
    }
    // Nothing of the backups lies where the engine reads maps.
    QCOMPARE(QDir(MapsFolderPath(f.folder())).entryList(QDir::Files), QStringList({"Карта1.map_.txt"}));
}

void TestMapBackups::failedBackupStillSaves()
{
    BackupFixture f;
    const QByteArray first = f.placeAndSave();
    // A file where the backups folder should be: no backup can be written into it.
    WriteFileBytes(BackupsFolderPath(f.folder()), "in the way");
    const QByteArray second = f.placeAndSave();
    QVERIFY(second != first);
    QCOMPARE(f.editor.dialogs.asked.count(), 1);
    QVERIFY2(f.editor.dialogs.asked.first().startsWith(
                 "message:Карта Карта1 сохранена, но резервную копию прежнего файла сделать не удалось:\n"),
             qPrintable(f.editor.dialogs.asked.first()));
    QVERIFY(!f.editor.progress.visible);
}

void TestMapBackups::deletedMapIsKept()
{
    BackupFixture f;
    const QByteArray saved = f.placeAndSave();
    f.editor.dialogs.yesNoAnswers = {true};
    DeleteMap(f.editor.context);
    QVERIFY(!QFileInfo::exists(f.mapFile()));
    QCOMPARE(f.backupContents(), QList<QByteArray>({saved}));

    // A deletion whose backup cannot be written deletes nothing.
    const QByteArray other = f.placeAndSave("Карта12");
    QVERIFY(QDir(BackupsFolderPath(f.folder())).removeRecursively());
    WriteFileBytes(BackupsFolderPath(f.folder()), "in the way");
    f.editor.dialogs.yesNoAnswers = {true};
    QVERIFY_THROWS_EXCEPTION(VornikError, DeleteMap(f.editor.context));
    QCOMPARE(ReadFileBytes(f.mapFile("Карта12")), other);
    QCOMPARE(f.editor.mapList.count(), 1);
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

void TestMapBackups::renamedMapTakesItsBackups()
{
    BackupFixture f;
    for (int save = 0; save < 3; ++save)
        f.placeAndSave();
    const QList<QByteArray> kept = f.backupContents();
    QCOMPARE(kept.count(), 2);
    f.editor.dialogs.inputAnswers = {"Уровень"};
    RenameMap(f.editor.context);
    QCOMPARE(f.backupContents("Уровень"), kept);
    QVERIFY(f.backupContents().isEmpty());
    QVERIFY(!f.editor.dialogs.hasUnscripted());
}

QTEST_GUILESS_MAIN(TestMapBackups)
#include "tst_map_backups.moc"
