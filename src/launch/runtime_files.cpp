/*
 * Lists the files a bundled game needs besides its own: chosen Qt plugins, GStreamer's plugins and
 * scanner, and every shared library these and the engine library link to. Each entry pairs the
 * file on this system with its path inside the bundle. Linked libraries are found by running ldd
 * and parsing its resolved lines. Libraries the target system is expected to supply are left out
 * by IsBaseLibrary.
 */
#include "launch/runtime_files.h"

#include "core/error/vornik_error.h"
#include "core/project/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

namespace vornik {

namespace {

// Qt plugins by folder: the window (xcb) and the one without a screen (offscreen, used by
// "--frame"), the picture readers of the texture formats, and the media backend.
const struct {
    // The folder under Qt's plugin path; the same name is used under "plugins" in the bundle.
    QString folder;
    // Name patterns; the xcbglintegrations entry takes every .so in that folder.
    QStringList files;
} kQtPlugins[] = {
    {QStringLiteral("platforms"), {QStringLiteral("libqxcb.so"), QStringLiteral("libqoffscreen.so")}},
    {QStringLiteral("xcbglintegrations"), {QStringLiteral("*.so")}},
    {QStringLiteral("imageformats"), {QStringLiteral("libqgif.so"), QStringLiteral("libqjpeg.so")}},
    {QStringLiteral("multimedia"), {QStringLiteral("libgstreamermediaplugin.so")}},
};

// GStreamer plugins for the game's sounds (mp3, MIDI, WAV, WMA) and AVI clips: finding the type,
// demuxing, decoding, converting and playing on the system's sound server.
const QStringList kGstPlugins = {
    QStringLiteral("coreelements"), QStringLiteral("typefindfunctions"), QStringLiteral("playback"),
    QStringLiteral("app"), QStringLiteral("pbtypes"), QStringLiteral("audioconvert"),
    QStringLiteral("audioresample"), QStringLiteral("volume"), QStringLiteral("autodetect"),
    QStringLiteral("pulseaudio"), QStringLiteral("alsa"), QStringLiteral("videoconvertscale"),
    QStringLiteral("videorate"), QStringLiteral("wavparse"), QStringLiteral("audioparsers"),
    QStringLiteral("id3demux"), QStringLiteral("mpg123"), QStringLiteral("midi"),
    QStringLiteral("fluidsynthmidi"), QStringLiteral("asf"), QStringLiteral("avi"),
    QStringLiteral("jpeg"), QStringLiteral("libav"),
};

// The bundle's library folder, which the start script puts on LD_LIBRARY_PATH.
const QString kLibFolder = QStringLiteral("lib");
const QString kQtPluginFolder = QStringLiteral("plugins");
const QString kGstFolder = QStringLiteral("gstreamer-1.0");
const QString kGstScanner = QStringLiteral("gst-plugin-scanner");

// "libX.so.1 => /path/libX.so.1 (0x...)": the libraries ldd resolved, by file name.
QMap<QString, QString> linkedLibraries(const QString &file)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {file});
    // ldd gets up to 60 seconds; a timeout or crash throws with the process error.
    if (!ldd.waitForFinished(60000) || ldd.exitStatus() != QProcess::NormalExit)
        throw VornikError(QStringLiteral("Не удалось выяснить библиотеки файла %1: %2").arg(file, ldd.errorString()));
    // Matches "libfoo.so.1 => /usr/lib/libfoo.so.1 (0x7f…)" with name and absolute path captured;
    // lines without "=> /path", such as the vdso or an unresolved library, are skipped.
    static const QRegularExpression resolved(QStringLiteral(R"(^\s*(\S+) => (/\S+) \(0x)"));
    QMap<QString, QString> found;
    for (const QString &line : QString::fromLocal8Bit(ldd.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = resolved.match(line);
        if (match.hasMatch())
            found.insert(match.captured(1), match.captured(2));
    }
    // A non-zero exit still returns what was parsed; it throws only when nothing resolved.
    if (ldd.exitCode() != 0 && found.isEmpty())
        throw VornikError(QStringLiteral("Не удалось выяснить библиотеки файла %1: %2")
                              .arg(file, QString::fromLocal8Bit(ldd.readAllStandardError()).trimmed()));
    return found;
}

void addMatching(std::vector<CarriedFile> &files, const QString &folder, const QStringList &patterns,
                 const QString &target)
{
    // Results are sorted by name; a missing folder or no match adds nothing.
    for (const QFileInfo &file : QDir(folder).entryInfoList(patterns, QDir::Files, QDir::Name))
        files.push_back({file.absoluteFilePath(), JoinPath(target, file.fileName())});
}

} // namespace

bool IsBaseLibrary(const QString &fileName)
{
    // The whole name must match: "libc.so.6" and "libxcb.so.1" match, while "libcrypto.so.3" and
    // "libxcb-shm.so.0" do not, so those are bundled.
    static const QRegularExpression base(QStringLiteral(
        R"(^(ld-linux.*|libc|libm|libdl|libpthread|librt|libresolv|libutil|libmvec|libstdc\+\+|libgcc_s|)"
        R"(libGL|libGLX|libEGL|libGLdispatch|libOpenGL|libgbm|libdrm|libX11|libX11-xcb|libxcb)\.so(\..*)?$)"));
    return base.match(fileName).hasMatch();
}

std::vector<CarriedFile> FindRuntimeFiles(const QString &engineLibrary)
{
    std::vector<CarriedFile> files;
    const QString qtPlugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    // Qt plugins come first in the list, which the later loops rely on.
    for (const auto &kind : kQtPlugins)
        addMatching(files, JoinPath(qtPlugins, kind.folder), kind.files, JoinPath(kQtPluginFolder, kind.folder));

    // GStreamer's plugins live beside its own library, wherever this system keeps it.
    const QMap<QString, QString> engineLinks = linkedLibraries(engineLibrary);
    QString gstLibrary;
    // Only the Qt plugins are searched for the GStreamer library, stopping at the first that links
    // it; if none does, no GStreamer plugins or scanner are added.
    for (const CarriedFile &file : files)
        if (gstLibrary.isEmpty())
            gstLibrary = linkedLibraries(file.source).value(QStringLiteral("libgstreamer-1.0.so.0"));
    if (!gstLibrary.isEmpty()) {
        const QString libDir = QFileInfo(gstLibrary).absolutePath();
        QStringList patterns;
        for (const QString &plugin : kGstPlugins)
            patterns << QStringLiteral("libgst") + plugin + QStringLiteral(".so");
        // Each name becomes a pattern such as "libgstavi.so"; plugins missing on this system are
        // silently left out.
        addMatching(files, JoinPath(libDir, kGstFolder), patterns, JoinPath(kLibFolder, kGstFolder));
        // The scanner goes straight into "lib", where the start script's GST_PLUGIN_SCANNER_1_0
        // points.
        addMatching(files, JoinPath(libDir, QStringLiteral("gstreamer1.0"), kGstFolder), {kGstScanner}, kLibFolder);
    }

    QMap<QString, QString> libraries = engineLinks;
    // Fixed before the loop, so the libraries pushed below are not themselves scanned.
    const std::size_t plugins = files.size();
    // QMap insert keeps one entry per file name, the last path seen winning, so a library shared
    // by several plugins is copied once.
    for (std::size_t i = 0; i < plugins; ++i)
        libraries.insert(linkedLibraries(files[i].source));
    for (auto it = libraries.cbegin(); it != libraries.cend(); ++it)
        if (!IsBaseLibrary(it.key()))
            files.push_back({it.value(), JoinPath(kLibFolder, it.key())});
    return files;
}

} // namespace vornik
