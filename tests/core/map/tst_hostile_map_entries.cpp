// Map names from a crafted "Карты.list", object names from a crafted "Объекты.list", and typed
// ones, that must never become paths: the project opens with one message per list naming them,
// and opening, saving, renaming and deleting touch nothing outside the project folder.
#include "core/catalogue/catalogue_operations.h"
#include "core/catalogue/kinds.h"
#include "core/error/vornik_error.h"
#include "core/map/map_document.h"
#include "core/map/map_file.h"
#include "core/map/map_list.h"
#include "core/project/open_project_file.h"
#include "core/project/paths.h"
#include "core/project/project_save.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"
#include "support/hostile_names.h"
#include "support/test_editor.h"

#include <QtTest>

using namespace vornik;
using vornik::test::Canaries;
using vornik::test::HostileNames;
using vornik::test::TestEditor;

namespace {

const QString kGoodMap = QStringLiteral("Вторая");
const QString kBadEntriesStart = QStringLiteral("message:В списке карт есть имена");
const QString kBadObjectsStart = QStringLiteral("message:В списке объектов есть имена");

// A project whose map list holds the hostile entry, then a good map; a folder of canaries beside it.
struct HostileProject {
    HostileProject()
        : folder(editor.openBareProject())
        , canaries(folder)
    {
        editor.objectTree.save(ObjectListPath(folder));
        WriteFileBytes(MapFilePath(folder, kGoodMap), FormatMapFile(QSize(2000, 2000), {}, {}));
    }
    void writeList(const QByteArray &entry)
    {
        listBytes = entry + "\r\n" + EncodeCp1251(kGoodMap) + "\r\n";
        WriteFileBytes(MapListPath(folder), listBytes);
    }
    // The object list: the wall category holding the hostile object line, then a good one.
    void writeObjectList(const QByteArray &name)
    {
        const QByteArray category = EncodeCp1251(FindKind(QStringLiteral("Стена"))->category);
        const QByteArray prefix = EncodeCp1251(QStringLiteral("\t[Стена]"));
        objectListBytes = category + "\r\n" + prefix + name + "\r\n" + prefix + "Кирпич\r\n";
        WriteFileBytes(ObjectListPath(folder), objectListBytes);
    }

    // "Открыть проект" of the project's own file, the bare project left unsaved.
    void open()
    {
        editor.dialogs.yesNoAnswers = {false};
        QVERIFY_THROWS_NO_EXCEPTION(QVERIFY(OpenProjectFile(editor.context, ProjectSettingsPath(folder))));
    }
    void select(int item)
    {
        editor.mapList.setSelected(item);
        QVERIFY_THROWS_NO_EXCEPTION(SelectMap(editor.context));
    }

    TestEditor editor;
    QString folder;
    Canaries canaries;
    QByteArray listBytes;
    QByteArray objectListBytes;
};

} // namespace

class TestHostileMapEntries : public QObject {
    Q_OBJECT

private slots:
    void listEntries_data();
    void listEntries();
    void objectListEntries_data();
    void objectListEntries();
    void typedNames_data();
    void typedNames();
};

void TestHostileMapEntries::listEntries_data()
{
    test::AddHostileNameRows();
}

void TestHostileMapEntries::listEntries()
{
    QFETCH(int, row);
    HostileProject p;
    const QByteArray entry = HostileNames(p.canaries.folder()).at(row).bytes;
    p.writeList(entry);
    const QString name = DecodeCp1251(entry);

    // Opened: reported once, shown in the list, nothing loaded.
    p.open();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(p.editor.dialogs.asked.size(), 2);
    QVERIFY2(p.editor.dialogs.asked.at(1).startsWith(kBadEntriesStart), qPrintable(p.editor.dialogs.asked.at(1)));
    QCOMPARE(p.editor.mapList.count(), 2);
    QCOMPARE(p.editor.mapList.text(1), name);
    QCOMPARE(p.editor.project.currentMap, std::nullopt);
    QCOMPARE(p.editor.map.count(), 0);

    // Saved with the entry selected: the list goes back as it came, and no map is written.
    p.editor.dialogs.asked.clear();
    QVERIFY_THROWS_NO_EXCEPTION(SaveProject(p.editor.context));
    QCOMPARE(ReadFileBytes(MapListPath(p.folder)), p.listBytes);

    // A good map, then the entry again: nothing of the good map's is saved under the entry.
    p.select(2);
    QCOMPARE(p.editor.project.currentMap, kGoodMap);
    p.select(1);
    QCOMPARE(p.editor.project.currentMap, std::nullopt);
    QVERIFY_THROWS_NO_EXCEPTION(SaveProject(p.editor.context));

    // Renaming is refused without a question; deleting removes only the line.
    QVERIFY_THROWS_NO_EXCEPTION(RenameMap(p.editor.context));
    QCOMPARE(p.editor.mapList.text(1), name);
    p.editor.dialogs.yesNoAnswers = {true};
    p.editor.mapList.setSelected(1);
    QVERIFY_THROWS_NO_EXCEPTION(DeleteMap(p.editor.context));
    QCOMPARE(p.editor.mapList.count(), 1);
    QCOMPARE(p.editor.mapList.text(1), kGoodMap);
    QVERIFY(QFile::exists(MapFilePath(p.folder, kGoodMap)));

    QCOMPARE(p.editor.dialogs.asked.size(), 2);
    QVERIFY(p.editor.dialogs.asked.at(0).startsWith("message:Карту нельзя переименовать"));
    QVERIFY(p.editor.dialogs.asked.at(1).startsWith("yesno:Удалить карту"));
    QVERIFY(!p.editor.dialogs.hasUnscripted());
    const QStringList disturbed = p.canaries.disturbed();
    QVERIFY2(disturbed.isEmpty(), qPrintable(disturbed.join('\n')));
}

void TestHostileMapEntries::objectListEntries_data()
{
    test::AddHostileNameRows();
}

void TestHostileMapEntries::objectListEntries()
{
    QFETCH(int, row);
    HostileProject p;
    const QByteArray entry = HostileNames(p.canaries.folder()).at(row).bytes;
    WriteFileBytes(MapListPath(p.folder), EncodeCp1251(kGoodMap) + "\r\n");
    p.writeObjectList(entry);

    // Opened: reported once, with the name, and the line kept as read.
    p.open();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(p.editor.dialogs.asked.size(), 2);
    const QString &message = p.editor.dialogs.asked.at(1);
    QVERIFY2(message.startsWith(kBadObjectsStart), qPrintable(message));
    QVERIFY2(message.contains(DecodeCp1251(entry)), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("Кирпич")), qPrintable(message));
    QCOMPARE(p.editor.objectTree.text(2), QStringLiteral("[Стена]") + DecodeCp1251(entry));
    QCOMPARE(p.editor.project.currentMap, kGoodMap);

    // Saved: the list goes back as it came.
    QVERIFY_THROWS_NO_EXCEPTION(SaveProject(p.editor.context));
    QCOMPARE(ReadFileBytes(ObjectListPath(p.folder)), p.objectListBytes);
    QVERIFY(!p.editor.dialogs.hasUnscripted());
    const QStringList disturbed = p.canaries.disturbed();
    QVERIFY2(disturbed.isEmpty(), qPrintable(disturbed.join('\n')));
}

void TestHostileMapEntries::typedNames_data()
{
    QTest::addColumn<bool>("object");
    QTest::addColumn<QString>("name");
    for (const bool object : {false, true}) {
        const char *what = object ? "object" : "map";
        QTest::addRow("%s: NUL", what) << object << QString::fromLatin1("vic\0tim", 7);
        QTest::addRow("%s: control character", what) << object << "vic\x01tim";
        QTest::addRow("%s: C1 control character", what) << object << QString("vic") + QChar(0x98) + "tim";
        QTest::addRow("%s: 300 bytes", what) << object << QString(300, 'v');
        QTest::addRow("%s: ..", what) << object << "..";
    }
}

// A typed name that cannot name a file is refused before anything is made.
void TestHostileMapEntries::typedNames()
{
    QFETCH(bool, object);
    QFETCH(QString, name);

    TestEditor editor;
    const QString folder = editor.openBareProject();
    const Canaries canaries(folder);
    editor.dialogs.inputAnswers = {name};
    const QByteArray objectsBefore = editor.objectTree.fileBytes();
    if (object)
        editor.objectTree.setSelected(editor.objectTree.findText(FindKind("Стена")->category));
    QVERIFY_THROWS_EXCEPTION(VornikError, object ? AddObject(editor.context) : NewMap(editor.context));
    QCOMPARE(editor.mapList.count(), 0);
    QCOMPARE(editor.objectTree.fileBytes(), objectsBefore);
    QCOMPARE(QDir(MapsFolderPath(folder)).isEmpty(), true);
    QCOMPARE(QDir(ObjectsFolderPath(folder)).isEmpty(), true);
    QVERIFY(!editor.dialogs.hasUnscripted());
    QVERIFY(canaries.disturbed().isEmpty());
}

QTEST_MAIN(TestHostileMapEntries)
#include "tst_hostile_map_entries.moc"
