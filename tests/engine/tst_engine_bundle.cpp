// "Экспорт игры…": the folder and archive of a game to give away, and that game run where the
// system's Qt and GStreamer libraries are hidden from it.
#include "engine/core/render/screen_size.h"
#include "engine/core/session/game_session.h"
#include "support/engine_frames.h"
#include "support/game_project.h"

#include "core/project/names.h"
#include "core/project/paths.h"
#include "support/sandbox.h"
#include "core/text/text_file.h"
#include "launch/game_bundle.h"
#include "launch/runtime_files.h"

#include <QDirIterator>
#include <QLibraryInfo>
#include <QProcess>
#include <QtTest>

using namespace vornik;
using namespace vornik::engine;

namespace {

// Lists every file, hidden ones included, under the folder and all its subfolders as paths
// relative to it. Folders themselves are not listed. The list is sorted so that two listings
// compare equal whatever order the directory gives.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// initTestCase exports the game once, and the next three slots only check what that export left
// behind. refusesAFolderInUse and runsWithTheSystemLibrariesHidden each do their own work.
class TestEngineBundle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void folderHoldsWhatTheGameNeeds();
    void archiveHoldsTheFolder();
    void progressShowsTheCopy();
    void refusesAFolderInUse();
    void runsWithTheSystemLibrariesHidden();

private:
    std::unique_ptr<test::GameProject> m_project;
    QString m_folder;   // the exported game
    QString m_archive;
    // The calls the editor's progress double recorded during the export, in order, such as "show",
    // "text:…" and "hide".
    QStringList m_progress;
    // The dialogs the export asked for, in order, each prefixed with its kind, "save:" or
    // "message:".
    QStringList m_messages;
};

void TestEngineBundle::initTestCase()
{
    m_project = std::make_unique<test::GameProject>();
    QVERIFY(m_project->isValid());
    m_project->drawMap("Карта1", {"#####", "#P..#", "#####"}, m_project->addObjectsOfEveryKind());
    test::TestEditor &editor = m_project->editor();
    // The engine program and its library are copied from the build into the install's system
    // folder, where the export finds them.
    for (const QString &file : {names::kEngine, names::kEngineLibrary})
        QVERIFY(QFile::copy(JoinPath(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR), file), editor.install.systemFile(file)));
    // What the editor leaves in a project folder beside the game: none of it goes with the game.
    const QString project = m_project->folder();
    // Two of these files share their names with files of the bundle, Запуск.exe and
    // Engine_files.dll. folderHoldsWhatTheGameNeeds checks that the bundle's Запуск.exe is the
    // built engine, so these copies must not be the ones carried.
    for (const QString &own : {QStringLiteral("Резервные копии/Карта1 2026-01-01 00-00-00-000.map_.txt"),
                               QStringLiteral("Восстановление/Карта1.map_.txt"), QStringLiteral("Сохранение.ini"),
                               QStringLiteral("Запуск.exe"), QStringLiteral("Engine_files.dll")}) {
        // The backup and recovery files lie in subfolders, so the parent folder is made first.
        QVERIFY(QDir().mkpath(QFileInfo(JoinPath(project, own)).path()));
        WriteFileBytes(JoinPath(project, own), "editor's own");
    }

    m_folder = editor.install.projectPath("Игра для друга");
    editor.dialogs.asked.clear();
    editor.progress.calls.clear();
    editor.dialogs.fileAnswers = {m_folder};
    ExportGameBundle(editor.context);
    QVERIFY(!editor.dialogs.hasUnscripted());
    // The archive lies beside the folder, named after it with ".tar.gz" added.
    m_archive = m_folder + ".tar.gz";
    m_progress = editor.progress.calls;
    m_messages = editor.dialogs.asked;
}

void TestEngineBundle::folderHoldsWhatTheGameNeeds()
{
    const QStringList files = filesUnder(m_folder);
    QStringList game;
    // Files under lib/ and plugins/ are the carried runtime, checked separately below.
    for (const QString &file : files)
        if (!file.startsWith("lib/") && !file.startsWith("plugins/"))
            game << file;
    QStringList resources;
    for (const QString &file : filesUnder(ResourcesPath(m_project->folder())))
        resources << "Ресурсы/" + file;
    // The sorted listing matches this concatenation because Latin sorts before Cyrillic, and З, И
    // and Р sort in that order, so the resources come last.
    QCOMPARE(game, QStringList({"Engine_files.dll", "Запуск.exe", "Запуск.sh", "Игра.fps"}) + resources);
    for (const QString &file : resources + QStringList{"Игра.fps"})
        QCOMPARE(ReadFileBytes(JoinPath(m_folder, file)), ReadFileBytes(JoinPath(m_project->folder(), file)));
    QCOMPARE(ReadFileBytes(JoinPath(m_folder, "Запуск.exe")),
             ReadFileBytes(JoinPath(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR), "3d.exe")));
    for (const char *program : {"Запуск.exe", "Запуск.sh", "lib/gst-plugin-scanner"})
        QVERIFY2(QFileInfo(JoinPath(m_folder, program)).isExecutable(), program);

    for (const char *carried : {"lib/libQt6Core.so.6", "lib/libQt6Gui.so.6", "lib/libQt6Widgets.so.6",
                                "lib/libQt6Multimedia.so.6", "lib/libgstreamer-1.0.so.0", "lib/libQt6XcbQpa.so.6",
                                "plugins/platforms/libqxcb.so", "plugins/platforms/libqoffscreen.so",
                                "plugins/imageformats/libqgif.so", "plugins/imageformats/libqjpeg.so",
                                "plugins/multimedia/libgstreamermediaplugin.so",
                                "lib/gstreamer-1.0/libgstplayback.so", "lib/gstreamer-1.0/libgstcoreelements.so",
                                "lib/gstreamer-1.0/libgstwavparse.so", "lib/gstreamer-1.0/libgstavi.so"})
        QVERIFY2(files.contains(carried), carried);
    // No library that every system already has is carried.
    for (const QString &file : files)
        QVERIFY2(!IsBaseLibrary(QFileInfo(file).fileName()), qPrintable(file));

    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages.first(), QString("save:"));
    QVERIFY2(m_messages.last().startsWith("message:Игра записана.\n\nПапка: " + m_folder + "\nАрхив: " + m_archive),
             qPrintable(m_messages.last()));
    // The final message counts every file in the folder, runtime included.
    QVERIFY(m_messages.last().contains("Файлов: " + QString::number(files.size())));
}

void TestEngineBundle::archiveHoldsTheFolder()
{
    QProcess tar;
    tar.start("tar", {"-tzf", m_archive});
    QVERIFY(tar.waitForFinished(60000));
    QCOMPARE(tar.exitCode(), 0);
    QStringList listed;
    const QString top = QFileInfo(m_folder).fileName() + "/";
    for (const QString &line : QString::fromUtf8(tar.readAllStandardOutput()).split('\n'))
        if (!line.isEmpty() && !line.endsWith('/'))
            listed << line.mid(top.size());
    listed.sort();
    QCOMPARE(listed, filesUnder(m_folder));
}

void TestEngineBundle::progressShowsTheCopy()
{
    QVERIFY(m_progress.size() > 3);
    QCOMPARE(m_progress.first(), QString("show"));
    // The first text announces file 1 of the total number of files in the folder. The text just
    // before "hide" announces the archive.
    QCOMPARE(m_progress.at(1), QString("text:Экспорт игры: файл 1 из %1").arg(filesUnder(m_folder).size()));
    QCOMPARE(m_progress.at(m_progress.size() - 2), QString("text:Экспорт игры: архив Игра для друга.tar.gz"));
    QCOMPARE(m_progress.last(), QString("hide"));
}

void TestEngineBundle::refusesAFolderInUse()
{
    test::TestEditor &editor = m_project->editor();
    const QString used = editor.install.projectPath("Занятая");
    QVERIFY(QDir().mkpath(used));
    WriteFileBytes(JoinPath(used, "письмо.txt"), "не трогать");
    editor.dialogs.asked.clear();
    editor.dialogs.fileAnswers = {used};
    ExportGameBundle(editor.context);
    QCOMPARE(editor.dialogs.asked,
             QStringList({"save:", "message:Папка " + used + " уже есть и не пуста. Игра не записана: выберите для неё новую папку."}));
    QCOMPARE(filesUnder(used), QStringList{"письмо.txt"});
    QVERIFY(!QFile::exists(used + ".tar.gz"));
}

void TestEngineBundle::runsWithTheSystemLibrariesHidden()
{
#ifdef VORNIK_SANITIZED
    QSKIP("a sanitized engine needs the sanitizers' runtime, which the hidden library folder holds");
#endif
    QString whyNot;
    // An empty path means bwrap cannot be used here, and whyNot holds the reason.
    const QString bwrap = test::UsableBwrap(whyNot);
    if (bwrap.isEmpty())
        QSKIP(qPrintable(whyNot));
    // The folder of the system's libraries is replaced by an empty one holding only the base
    // libraries every system has; the Qt plugin folder by an empty one.
    const QString libraries = QFileInfo(QLibraryInfo::path(QLibraryInfo::LibrariesPath)).canonicalFilePath();
    // The whole root is bound first and the library folder is then covered. bwrap applies its
    // mounts in order, so the tmpfs hides what the root bind showed.
    QStringList sandbox{"--bind", "/", "/", "--tmpfs", libraries};
    // Each base library is bound back, read-only, at its own path inside the emptied folder.
    for (const QFileInfo &file : QDir(libraries).entryInfoList(QDir::Files))
        if (IsBaseLibrary(file.fileName()))
            sandbox << "--ro-bind" << file.absoluteFilePath() << file.absoluteFilePath();
    // The offscreen platform needs no display. --die-with-parent ends the sandboxed game if the
    // test dies.
    sandbox << "--tmpfs" << QLibraryInfo::path(QLibraryInfo::PluginsPath) << "--setenv" << "QT_QPA_PLATFORM"
            << "offscreen" << "--die-with-parent";

    const auto run = [&](const QString &program, const QString &shot) {
        QProcess game;
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.setWorkingDirectory(m_folder);
        game.start(bwrap, sandbox + QStringList{program, "--frame", shot});
        game.waitForFinished(120000);
        // A crashed process counts as exit code -1, so it can never pass as a success.
        return std::pair{game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1,
                         QString::fromLocal8Bit(game.readAll())};
    };
    // The check means something only if the system's engine cannot start in there.
    const auto [builtExit, builtOutput] =
        run(JoinPath(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR), "3d.exe"), JoinPath(m_folder, "не_должен.png"));
    // Only if the built engine fails to start here, and its output names a missing Qt library,
    // does the bundle's success below show that it carries its own libraries.
    QVERIFY2(builtExit != 0 && builtOutput.contains("libQt6"), qPrintable(builtOutput));

    // The frame is written beside the game folder, not inside it, so the exported folder stays as
    // it was.
    const QString shot = JoinPath(QFileInfo(m_folder).path(), "кадр.png");
    const auto [exit, output] = run(JoinPath(m_folder, "Запуск.sh"), shot);
    QVERIFY2(exit == 0, qPrintable(output));
    // The expected frame is drawn in this process from the exported folder, and the sandboxed
    // game's frame must match it pixel for pixel.
    const GameSession session(m_folder, 0);
    QImage expected(kScreenSize, QImage::Format_RGB32);
    test::Render(session, expected);
    QCOMPARE(QImage(shot).convertToFormat(QImage::Format_RGB32), expected);
}

QTEST_MAIN(TestEngineBundle)
#include "tst_engine_bundle.moc"
