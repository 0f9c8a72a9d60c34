// `cmake --install` of this build: the files a desktop installation holds, and the installed
// program run from a folder nobody may write.
#include "core/project/paths.h"
#include "support/sandbox.h"
#include "core/text/text_file.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace vornik;

namespace {

// Every file, folder and link under the folder, relative to it, sorted; files with a digest of
// their bytes when asked.
QStringList treeOf(const QString &folder, bool withDigests)
{
    // Paths are collected relative to the folder and sorted at the end, so two snapshots compare
    // equal regardless of the order the iterator visits entries in.
    QStringList entries;
    // Hidden and System entries are included so dotfiles and links with missing targets are listed
    // too. Subdirectories makes the walk recursive through the whole tree.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString entry = QDir(folder).relativeFilePath(path);
        // isFile follows links, so symbolic links are excluded here. They are listed by name only,
        // without hashing their target. For example, "bin/vornik-fps" appears bare, while
        // "lib/vornik-fps/VornikFPS" gets " <md5 hex>" appended.
        if (withDigests && it.fileInfo().isFile() && !it.fileInfo().isSymLink())
            entry += " " + QCryptographicHash::hash(ReadFileBytes(path), QCryptographicHash::Md5).toHex();
        entries << entry;
    }
    entries.sort();
    return entries;
}

// The keys of a desktop entry file; its values are plain text (commas are no lists).
QHash<QString, QString> desktopKeys(const QString &path)
{
    QHash<QString, QString> keys;
    for (const QString &line : QString::fromUtf8(ReadFileBytes(path)).split('\n')) {
        // An index of 0 or -1 skips the "[Desktop Entry]" header, lines with no '=', and lines
        // starting with '='. Because the split is at the first '=', "Exec=a=b" gives key Exec with
        // value "a=b". A repeated key keeps its last value.
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// An empty text, as value() returns for a missing key, has no Cyrillic, so a missing key fails the
// check.
bool hasCyrillic(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

} // namespace

// initTestCase installs once into a temporary prefix, and every slot after it reads the same
// installed tree.
class TestInstallTree : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void fileList();
    void desktopEntry();
    void readOnlyInstallationRun();

private:
    QString installed(const QString &relative) const { return JoinPath(m_prefix.path(), relative); }

    // The temporary folder, and the installation in it, is removed when the test object is
    // destroyed.
    QTemporaryDir m_prefix;
};

void TestInstallTree::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    // The install runs with the cmake and build folder fixed at configure time. It gets up to two
    // minutes, and its standard error becomes the failure text.
    install.start(QStringLiteral(VORNIK_CMAKE_COMMAND),
                  {"--install", QStringLiteral(VORNIK_BINARY_DIR), "--prefix", m_prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
}

void TestInstallTree::fileList()
{
    QStringList outside;
    // The filter ends with a slash, so the "Система" folder itself stays in the expected list
    // while its contents are checked against the build below.
    for (const QString &entry : treeOf(m_prefix.path(), false))
        if (!entry.startsWith("lib/vornik-fps/Система/"))
            outside << entry;
    QCOMPARE(outside, QStringList({"bin",
                                   "bin/vornik-fps",
                                   "lib",
                                   "lib/vornik-fps",
                                   "lib/vornik-fps/VornikFPS",
                                   "lib/vornik-fps/Временная",
                                   "lib/vornik-fps/Система",
                                   "share",
                                   "share/applications",
                                   "share/applications/vornik-fps.desktop",
                                   "share/doc",
                                   "share/doc/vornik-fps",
                                   "share/doc/vornik-fps/README.md",
                                   "share/icons",
                                   "share/icons/hicolor",
                                   "share/icons/hicolor/64x64",
                                   "share/icons/hicolor/64x64/apps",
                                   "share/icons/hicolor/64x64/apps/vornik-fps.png"}));

    // "Система" holds what the build made, engine and templates, with a fresh empty recent list.
    QStringList built = QDir(QStringLiteral(VORNIK_BUILT_SYSTEM_DIR)).entryList(QDir::Files, QDir::Name);
    // With QDir::Files, both listings hold only the files directly inside the folder, so
    // subfolders of "Система" are not compared here.
    QStringList system = QDir(installed("lib/vornik-fps/Система")).entryList(QDir::Files, QDir::Name);
    QCOMPARE(system, built);
    for (const char *name : {"3d.exe", "Engine_files.dll", VORNIK_GAME_FONT, "Игра.fps",
                             "Стандартный список объектов.txt", "Текстура_стена.png", "Оружие_9_2.png"})
        QVERIFY2(system.contains(name), name);
    // The recent project list is installed as an empty file of size 0.
    QCOMPARE(QFileInfo(installed("lib/vornik-fps/Система/Список проектов.txt")).size(), 0);
    QVERIFY(QFileInfo(installed("lib/vornik-fps/Система/3d.exe")).isExecutable());
    QVERIFY(QDir(installed("lib/vornik-fps/Временная")).isEmpty());

    const QFileInfo command(installed("bin/vornik-fps"));
    // The command in bin is a symbolic link whose resolved path is the installed VornikFPS
    // program.
    QVERIFY(command.isSymLink());
    QCOMPARE(command.canonicalFilePath(), QFileInfo(installed("lib/vornik-fps/VornikFPS")).canonicalFilePath());
    QVERIFY(command.isExecutable());
    QCOMPARE(ReadFileBytes(installed("share/doc/vornik-fps/README.md")),
             ReadFileBytes(QStringLiteral(VORNIK_SOURCE_DIR "/README.md")));
}

void TestInstallTree::desktopEntry()
{
    const QString file = installed("share/applications/vornik-fps.desktop");
    // The group header must be the very first line, ending in a newline.
    QVERIFY(ReadFileBytes(file).startsWith("[Desktop Entry]\n"));
    const QHash<QString, QString> entry = desktopKeys(file);
    QCOMPARE(entry.value("Type"), QString("Application"));
    for (const char *key : {"Name", "Name[ru]", "Comment", "Comment[ru]"})
        QVERIFY2(hasCyrillic(entry.value(key)), key);
    // Exec holds the absolute installed path, so it includes this test's temporary prefix.
    QCOMPARE(entry.value("Exec"), installed("bin/vornik-fps"));
    QCOMPARE(entry.value("Icon"), QString("vornik-fps"));
    const QImage icon(installed("share/icons/hicolor/64x64/apps/vornik-fps.png"));
    // The icon must really be 64 by 64 pixels, as its hicolor folder name states.
    QCOMPARE(icon.size(), QSize(64, 64));
    QVERIFY(icon.hasAlphaChannel());
}

void TestInstallTree::readOnlyInstallationRun()
{
    // Root may write into a folder whose write bits are off, so the folder is made read-only for
    // everyone, as a read-only mount, in a sandbox.
    QString whyNot;
    // UsableBwrap returns an empty path when the sandbox cannot be used, with the reason in
    // whyNot, and the test is then skipped.
    const QString bwrap = test::UsableBwrap(whyNot);
    if (bwrap.isEmpty())
        QSKIP(qPrintable(whyNot));
    QTemporaryDir user;
    QVERIFY(user.isValid());
    // A snapshot with digests, so a change to any installed byte, or any added or removed entry,
    // fails the final comparison.
    const QStringList before = treeOf(m_prefix.path(), true);
    const QString config = JoinPath(user.path(), "config");
    const QString cache = JoinPath(user.path(), "cache");

    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    // The whole root is bound writable, then the prefix is bound read-only over it. HOME and the
    // XDG folders point into the temporary user folder, so the program's own writes land there.
    // The offscreen platform needs no display, and die-with-parent ends the sandbox along with the
    // test.
    program.start(bwrap, {"--bind", "/", "/", "--ro-bind", m_prefix.path(), m_prefix.path(), "--setenv", "HOME",
                          user.path(), "--setenv", "XDG_CONFIG_HOME", config, "--setenv", "XDG_CACHE_HOME", cache,
                          "--setenv", "QT_QPA_PLATFORM", "offscreen", "--die-with-parent",
                          installed("bin/vornik-fps")});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // The guard kills and reaps the program on every way out of this function, including a failed
    // check.
    const auto stop = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished();
    });
    // The start window prunes the recent list as it shows, after the splash: the list is then
    // written, into the user's configuration folder.
    const QString recent = JoinPath(config, "vornik-fps", "Список проектов.txt");
    // Waits up to 60 seconds for the recent list to appear, or stops waiting early if the program
    // has exited.
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(recent) || program.state() == QProcess::NotRunning,
                              qPrintable(recent), 60000);
    // An exited program fails here, with its merged output as the message.
    QVERIFY2(program.state() == QProcess::Running, program.readAll().constData());
    QCOMPARE(treeOf(m_prefix.path(), true), before);
}

QTEST_MAIN(TestInstallTree)
#include "tst_install_tree.moc"
