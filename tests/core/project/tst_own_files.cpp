// Where the program's own files go: beside the executable in a portable installation, in the
// user's configuration and cache folders when the installation cannot be written.
#include "core/ini/ini_file.h"
#include "core/media/qt_media_player.h"
#include "core/media/sound_slot.h"
#include "core/project/names.h"
#include "core/project/own_files.h"
#include "core/project/paths.h"
#include "core/project/recent_projects.h"
#include "core/text/cp1251.h"
#include "core/text/text_file.h"
#include "core/treelist/tree_list.h"
#include "support/scratch_file.h"
#include "support/sine_wave.h"
#include "support/temp_install.h"
#include "support/write_faults.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace vornik;

// Each test gets a fresh temporary installation and empty user config and cache folders. It may
// make the installation read-only to see where OwnFilesFolder, and the readers and writers of the
// program's own files, turn instead.
class TestOwnFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void folderOfEachSort_data();
    void folderOfEachSort();
    void probeLeavesNothing();
    void ownFilesLandWhereTheyMay_data();
    void ownFilesLandWhereTheyMay();

private:
    // Every file and folder under the folder with a digest of its bytes, sorted.
    static QStringList treeOf(const QString &folder);
    // The folders expected for a read-only installation: config or cache under this run's user
    // folder, followed by the application name.
    QString configFolder() const { return JoinPath(m_user.path(), "config", QCoreApplication::applicationName()); }
    QString cacheFolder() const { return JoinPath(m_user.path(), "cache", QCoreApplication::applicationName()); }

    // Holds this run's config and cache folders; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir m_user;
    // Replaced before every test, so each test starts from an untouched installation.
    std::unique_ptr<test::TempInstall> m_install;
};

void TestOwnFiles::initTestCase()
{
    QVERIFY(m_user.isValid());
    // The user's folders of this run, so nothing of the real user's is touched.
    qputenv("XDG_CONFIG_HOME", JoinPath(m_user.path(), "config").toUtf8());
    qputenv("XDG_CACHE_HOME", JoinPath(m_user.path(), "cache").toUtf8());
}

void TestOwnFiles::init()
{
    // Emptied before each test so files written by one test cannot satisfy the checks of the next.
    QDir(JoinPath(m_user.path(), "config")).removeRecursively();
    QDir(JoinPath(m_user.path(), "cache")).removeRecursively();
    m_install = std::make_unique<test::TempInstall>();
    QVERIFY(m_install->isValid());
}

QStringList TestOwnFiles::treeOf(const QString &folder)
{
    QStringList entries;
    // Hidden entries are included and the dot entries left out; subfolders are walked so the whole
    // tree counts.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString entry = QDir(folder).relativeFilePath(path);
        if (it.fileInfo().isFile())
            entry += " " + QCryptographicHash::hash(ReadFileBytes(path), QCryptographicHash::Md5).toHex();
        entries << entry;
    }
    // Sorted so that two listings can be compared whatever order the iterator returns.
    entries.sort();
    return entries;
}

void TestOwnFiles::folderOfEachSort_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("base");      // "install", "config" or "cache"
    QTest::addColumn<QString>("relative");

    const int startIni = int(OwnFiles::StartIni), recent = int(OwnFiles::RecentProjects),
              staging = int(OwnFiles::Staging);
    // Portable rows land inside the installation. Read-only rows put Start.ini and the recent list
    // straight into the config folder, and only staging keeps its subfolder, under cache.
    QTest::newRow("portable Start.ini") << false << startIni << "install" << "";
    QTest::newRow("portable recent list") << false << recent << "install" << "Система";
    QTest::newRow("portable staging") << false << staging << "install" << "Временная";
    QTest::newRow("read-only Start.ini") << true << startIni << "config" << "";
    QTest::newRow("read-only recent list") << true << recent << "config" << "";
    QTest::newRow("read-only staging") << true << staging << "cache" << "Временная";
}

void TestOwnFiles::folderOfEachSort()
{
    QFETCH(bool, readOnly);
    QFETCH(int, files);
    QFETCH(QString, base);
    QFETCH(QString, relative);

    const QString install = m_install->installFolder();
    // Held in an optional so the read-only fault is made only for those rows and lasts until the
    // test returns.
    std::optional<test::ReadOnlyFolder> fault;
    if (readOnly)
        fault.emplace(install);
    const QString baseFolder = base == "install" ? install : base == "config" ? configFolder() : cacheFolder();
    const QString folder = OwnFilesFolder(install, OwnFiles(files));
    // Both paths go through cleanPath so a doubled or trailing separator does not matter; the
    // folder must also exist once it has been asked for.
    QCOMPARE(QDir::cleanPath(folder), QDir::cleanPath(JoinPath(baseFolder, relative)));
    QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
}

void TestOwnFiles::probeLeavesNothing()
{
    const QStringList before = treeOf(m_install->installFolder());
    // The write probe must leave the tree, file bytes included, exactly as it found it.
    QVERIFY(InstallationWritable(m_install->installFolder()));
    QCOMPARE(treeOf(m_install->installFolder()), before);
    // Once the folder is made read-only, the same probe must report false.
    test::ReadOnlyFolder fault(m_install->installFolder());
    QVERIFY(!InstallationWritable(m_install->installFolder()));
}

void TestOwnFiles::ownFilesLandWhereTheyMay_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("portable: beside the executable") << false;
    QTest::newRow("read-only: the user's folders") << true;
}

void TestOwnFiles::ownFilesLandWhereTheyMay()
{
    QFETCH(bool, readOnly);

    const QString install = m_install->installFolder();
    const QStringList installBefore = treeOf(install);
    std::optional<test::ReadOnlyFolder> fault;
    if (readOnly)
        fault.emplace(install);

    // Each reader and writer of the program's own files, in the order the windows call them: the
    // start window reads the recent list first, before any list of the user's exists.
    TreeList recent;
    // Pruning before any list exists leaves an empty list, and it must not fail in a read-only
    // installation.
    PruneRecentProjects(recent, install);
    QCOMPARE(recent.count(), 0);
    IniFile(StartIniPath(install)).writeInteger("main", "ShowInfo", 1);
    QVERIFY(QDir().mkpath(m_install->projectPath("Игра1")));
    const QString project = ProjectSettingsPath(m_install->projectPath("Игра1"));
    WriteFileBytes(project, "");
    // The project is added and the list pruned again, so the list is written by the same calls the
    // windows use.
    AddRecentProject(recent, install, project);
    PruneRecentProjects(recent, install);
    // A WAV made in the user folder is loaded into a sound slot whose staging folder comes from
    // StagingPath, so the staged copy shows where staging lands.
    const QString picked = test::ScratchFile(m_user, "звук.wav", test::SineWave(440, 200));
    SoundSlot track(QString(), StagingPath(install, "Свойства карты"), std::make_unique<QtMediaPlayer>());
    track.load(picked);
    const QString staged = track.pendingFile();

    // Where each file is expected: beside the executable when it is writable; otherwise Start.ini
    // and the recent list in the config folder and staging under cache.
    const QString startIni = readOnly ? JoinPath(configFolder(), "Start.ini") : JoinPath(install, "Start.ini");
    const QString recentList = readOnly ? JoinPath(configFolder(), "Список проектов.txt")
                                        : JoinPath(install, "Система", "Список проектов.txt");
    const QString stagingFolder = readOnly ? JoinPath(cacheFolder(), "Временная") : JoinPath(install, "Временная");
    QCOMPARE(IniFile(startIni).readInteger("main", "ShowInfo", 0), 1);
    // The recent list holds the project file path in Windows-1251, ending in CRLF.
    QCOMPARE(ReadFileBytes(recentList), EncodeCp1251(project + "\r\n"));
    QVERIFY2(staged.startsWith(stagingFolder + "/"), qPrintable(staged));
    QCOMPARE(ReadFileBytes(staged), test::SineWave(440, 200));
    // Read-only: the installation tree must be unchanged. Portable: no config or cache folder may
    // appear.
    if (readOnly)
        QCOMPARE(treeOf(install), installBefore);
    else
        QVERIFY(!QFileInfo::exists(configFolder()) && !QFileInfo::exists(cacheFolder()));
    track.close();
}

QTEST_MAIN(TestOwnFiles)
#include "tst_own_files.moc"
