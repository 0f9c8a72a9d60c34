#include "core/project/paths.h"
#include "core/project/project_settings.h"
#include "core/text/text_file.h"
#include "launch/game_export.h"
#include "support/test_editor.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace vornik;

// Every slot uses the editor and project that init makes, so one slot's exported files or recorded
// dialogs never carry over into the next.
class TestGameExport : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each test slot, so every slot starts with a new editor, a new bare
    // project and version "1" engine files.
    void init();

    void exportsAndTellsWhatWasWritten_data();
    void exportsAndTellsWhatWasWritten();
    void keepsFilesAlreadyExported();
    void gameMakerMakesNothing();
    void nothingWithoutProject();

private:
    QString projectFile(const QString &name) const { return JoinPath(m_folder, name); }
    // Stands in for the engine files of the template folder.
    void installEngine(const QByteArray &version);
    QString exeReport(const QString &engineLine, const QString &libraryLine, const QString &fontLine) const;

    // Replaced in each init, which also destroys the previous editor.
    std::unique_ptr<test::TestEditor> m_editor;
    QString m_folder;
};

void TestGameExport::init()
{
    m_editor = std::make_unique<test::TestEditor>();
    QVERIFY(m_editor->install.isValid());
    m_folder = m_editor->openBareProject();
    installEngine("1");
}

// The Linux engine in "Система", the Windows one with its font in "Система/Windows": only the
// Windows one is exported.
void TestGameExport::installEngine(const QByteArray &version)
{
    // The Linux files carry a "Linux " prefix, so if one of them were copied, the content checks
    // would show it. gm8.gmk is also present so that the "*.gmk" filter in the checks would catch
    // a copy of it.
    for (const char *name : {"3d.exe", "Engine_files.dll", "gm8.gmk"})
        WriteFileBytes(m_editor->install.systemFile(name), QByteArray("Linux ") + name + " " + version);
    QVERIFY(QDir().mkpath(m_editor->install.systemFile("Windows")));
    for (const char *name : {"3d.exe", "Engine_files.dll", "DejaVuSans-Bold.ttf"})
        WriteFileBytes(m_editor->install.systemFile(QString("Windows/") + name), QByteArray(name) + " " + version);
}

// The text carries the "message:" prefix the dialogs record, then the project folder in native
// separators, a blank line, and the engine, library and font lines in that order.
QString TestGameExport::exeReport(const QString &engineLine, const QString &libraryLine, const QString &fontLine) const
{
    return "message:Создание EXE игры. Папка проекта:\n" + QDir::toNativeSeparators(m_folder) + "\n\n" +
           engineLine + "\n" + libraryLine + "\n" + fontLine;
}

// Each row spoils at most one Windows template file and lists the project files expected
// afterwards, sorted by name.
void TestGameExport::exportsAndTellsWhatWasWritten_data()
{
    QTest::addColumn<QString>("spoiltTemplate");   // removed, or made a folder so it cannot be read
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("engineLine");
    QTest::addColumn<QString>("libraryLine");
    QTest::addColumn<QString>("fontLine");

    const QString fontWritten = "DejaVuSans-Bold.ttf: записан";
    const QString notIn = "не записан, в папке «Система/Windows» нет файла ";
    // The engine 3d.exe is exported under the name Запуск.exe, so "all written" expects three
    // files.
    QTest::newRow("all written") << QString() << false
                                 << QStringList{"DejaVuSans-Bold.ttf", "Engine_files.dll", "Запуск.exe"}
                                 << "Запуск.exe: записан" << "Engine_files.dll: записан" << fontWritten;
    QTest::newRow("engine missing") << "Windows/3d.exe" << false << QStringList{"DejaVuSans-Bold.ttf", "Engine_files.dll"}
                                    << "Запуск.exe: " + notIn + "3d.exe" << "Engine_files.dll: записан" << fontWritten;
    QTest::newRow("library missing") << "Windows/Engine_files.dll" << false
                                     << QStringList{"DejaVuSans-Bold.ttf", "Запуск.exe"} << "Запуск.exe: записан"
                                     << "Engine_files.dll: " + notIn + "Engine_files.dll" << fontWritten;
    QTest::newRow("font missing") << "Windows/DejaVuSans-Bold.ttf" << false
                                  << QStringList{"Engine_files.dll", "Запуск.exe"} << "Запуск.exe: записан"
                                  << "Engine_files.dll: записан" << "DejaVuSans-Bold.ttf: " + notIn + "DejaVuSans-Bold.ttf";
    // The engine is replaced by a folder of the same name. The path exists but cannot be copied,
    // so the line gives the system's refusal rather than the missing-file text.
    QTest::newRow("engine unreadable") << "Windows/3d.exe" << true << QStringList{"DejaVuSans-Bold.ttf", "Engine_files.dll"}
                                       << "Запуск.exe: не записан, система не дала скопировать файл"
                                       << "Engine_files.dll: записан" << fontWritten;
}

void TestGameExport::exportsAndTellsWhatWasWritten()
{
    QFETCH(QString, spoiltTemplate);
    QFETCH(bool, asFolder);
    QFETCH(QStringList, written);
    QFETCH(QString, engineLine);
    QFETCH(QString, libraryLine);
    QFETCH(QString, fontLine);

    // The file must be removed before mkdir, because a folder cannot be made over an existing
    // file.
    if (!spoiltTemplate.isEmpty()) {
        QVERIFY(QFile::remove(m_editor->install.systemFile(spoiltTemplate)));
        if (asFolder)
            QVERIFY(QDir().mkdir(m_editor->install.systemFile(spoiltTemplate)));
    }
    WriteTestLevel(m_folder, 4);
    // The settings bytes are taken before the export so the check below can show the export leaves
    // them untouched.
    const QByteArray settings = ReadFileBytes(ProjectSettingsPath(m_folder));
    ExportGameExe(m_editor->context);

    // QDir::Name sorting matches the order of the "written" column. The filter covers every engine
    // file type, so any extra copy would fail the comparison.
    QCOMPARE(QDir(m_folder).entryList({"*.exe", "*.dll", "*.ttf", "*.gmk"}, QDir::Files, QDir::Name), written);
    if (written.contains("Запуск.exe"))
        QCOMPARE(ReadFileBytes(projectFile("Запуск.exe")), QByteArray("3d.exe 1"));
    QCOMPARE(ReadFileBytes(ProjectSettingsPath(m_folder)), settings);
    // A finished export opens the project folder once and starts no program, whichever files were
    // written.
    QCOMPARE(m_editor->shell.openedFolders, QStringList({m_folder}));
    QVERIFY(m_editor->shell.started.empty());
    QCOMPARE(m_editor->dialogs.asked, QStringList{exeReport(engineLine, libraryLine, fontLine)});
}

// The second export runs after the templates are rewritten as version "2". The files read back
// must still say "1", so existing files are left as they are, and the report says so for each of
// them.
void TestGameExport::keepsFilesAlreadyExported()
{
    ExportGameExe(m_editor->context);
    installEngine("2");
    ExportGameExe(m_editor->context);
    QCOMPARE(ReadFileBytes(projectFile("Запуск.exe")), QByteArray("3d.exe 1"));
    QCOMPARE(ReadFileBytes(projectFile("Engine_files.dll")), QByteArray("Engine_files.dll 1"));
    QCOMPARE(ReadFileBytes(projectFile("DejaVuSans-Bold.ttf")), QByteArray("DejaVuSans-Bold.ttf 1"));
    // The folder is opened again on the second export, even though nothing was written.
    QCOMPARE(m_editor->shell.openedFolders, QStringList({m_folder, m_folder}));
    QCOMPARE(m_editor->dialogs.asked.last(),
             exeReport("Запуск.exe: уже был в папке проекта, оставлен как есть",
                       "Engine_files.dll: уже был в папке проекта, оставлен как есть",
                       "DejaVuSans-Bold.ttf: уже был в папке проекта, оставлен как есть"));
}

// The folder listing is compared before and after, so the Game Maker export must write nothing,
// open no folder and only show its one message.
void TestGameExport::gameMakerMakesNothing()
{
    const QStringList before = QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ExportGameMakerProject(m_editor->context);
    QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(m_editor->shell.openedFolders.isEmpty());
    QCOMPARE(m_editor->dialogs.asked,
             QStringList{"message:Этот конструктор не делает проектов Game Maker 8: файл gm8.gmk не создаётся. "
                         "В папку проекта ничего не записано. Чтобы получить игру, нажмите «Создать EXE игры»."});
    QVERIFY(!m_editor->dialogs.hasUnscripted());
}

// With no project folder, neither export asks anything or opens a folder, and Запуск.exe is never
// written.
void TestGameExport::nothingWithoutProject()
{
    m_editor->project.projectFolder.clear();
    ExportGameExe(m_editor->context);
    ExportGameMakerProject(m_editor->context);
    QVERIFY(m_editor->shell.openedFolders.isEmpty());
    QVERIFY(m_editor->dialogs.asked.isEmpty());
    QVERIFY(!QFile::exists(projectFile("Запуск.exe")));
}

QTEST_MAIN(TestGameExport)
#include "tst_game_export.moc"
