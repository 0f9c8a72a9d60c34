/*
 * Forms each project and installation path the same way: the arguments are converted to UTF-8, the
 * matching formats path rule is run through CallFormats, and the result is converted back to the
 * editor's text. InstallFolder alone starts from Qt's application directory, and even it passes
 * through JoinPath to gain its trailing separator.
 */
#include "core/project/paths.h"

#include "core/text/formats_bridge.h"

#include "engine/core/formats/paths.h"

#include <QCoreApplication>

namespace vornik {

namespace {

// The path the rule forms from the editor's texts; a refused name throws VornikError.
template <typename Rule, typename... Texts>
QString formed(Rule rule, const Texts &...texts)
{
    // The pack expands to one Utf8OfText per argument in the wrapper's order, so each rule
    // receives its texts positionally, exactly as the wrapper lists them.
    return TextOfUtf8(CallFormats([&] { return rule(Utf8OfText(texts)...); }));
}

} // namespace

QString NamedFilePath(const QString &folder, const QString &name, const QString &suffix)
{
    // All three texts are passed on, so the header's empty default suffix reaches the rule as an
    // empty string.
    return formed([](const std::string &f, const std::string &n, const std::string &s) { return formats::NamedFilePath(f, n, s); },
                  folder, name, suffix);
}

QString InstallFolder()
{
    // Joining with an empty part yields the folder with exactly one trailing separator: "/opt/app"
    // becomes "/opt/app/".
    return JoinPath(QCoreApplication::applicationDirPath(), QString());
}

QString DirectoryPart(const QString &path)
{
    // For "/home/u/Игра/Игра.fps" this gives "/home/u/Игра/", which is how opening any file opens
    // the folder that holds it.
    return formed(formats::DirectoryPart, path);
}

QString JoinPath(const QString &base, const QString &relative)
{
    // Every JoinPath overload ends here, two parts at a time from the left: JoinPath(a, b, c) is
    // JoinPath(JoinPath(a, b), c).
    return formed([](const std::string &b, const std::string &r) { return formats::JoinPath(b, r); }, base, relative);
}

QString SystemPath(const QString &installFolder, const QString &file)
{
    return formed(formats::SystemPath, installFolder, file);
}

QString ProjectSettingsPath(const QString &projectFolder)
{
    return formed(formats::ProjectSettingsPath, projectFolder);
}

QString ResourcesPath(const QString &projectFolder, const QString &relative)
{
    return formed(formats::ResourcesPath, projectFolder, relative);
}

QString ObjectListPath(const QString &projectFolder)
{
    return formed(formats::ObjectListPath, projectFolder);
}

QString MapListPath(const QString &projectFolder)
{
    return formed(formats::MapListPath, projectFolder);
}

QString InformationPath(const QString &projectFolder)
{
    return formed(formats::InformationPath, projectFolder);
}

QString MapsFolderPath(const QString &projectFolder)
{
    return formed(formats::MapsFolderPath, projectFolder);
}

QString MenuFolderPath(const QString &projectFolder)
{
    return formed(formats::MenuFolderPath, projectFolder);
}

QString MenuPicturePath(const QString &projectFolder, const QString &picture)
{
    return formed(formats::MenuPicturePath, projectFolder, picture);
}

QString ObjectsFolderPath(const QString &projectFolder)
{
    return formed(formats::ObjectsFolderPath, projectFolder);
}

QString TracksFolderPath(const QString &projectFolder)
{
    return formed(formats::TracksFolderPath, projectFolder);
}

QString ObjectFolderPath(const QString &projectFolder, const QString &objectName)
{
    // Object names come from the object list, so a caller forming this path must expect
    // VornikError for a refused name.
    return formed(formats::ObjectFolderPath, projectFolder, objectName);
}

QString MapFilePath(const QString &projectFolder, const QString &mapName)
{
    // The map file, floor and ceiling paths all take the map name, so a refused name throws before
    // any of them is formed.
    return formed(formats::MapFilePath, projectFolder, mapName);
}

QString FloorTexturePath(const QString &projectFolder, const QString &mapName)
{
    return formed(formats::FloorTexturePath, projectFolder, mapName);
}

QString CeilingTexturePath(const QString &projectFolder, const QString &mapName)
{
    return formed(formats::CeilingTexturePath, projectFolder, mapName);
}

QString BackupsFolderPath(const QString &projectFolder)
{
    return formed(formats::BackupsFolderPath, projectFolder);
}

} // namespace vornik
