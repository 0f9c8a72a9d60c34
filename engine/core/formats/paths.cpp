/*
 * Builds every project and installation path by joining parts with '/', after turning backslashes
 * into '/' on Windows. Paths that take a map or object name check that name first and throw
 * FormatError with the reason when it fails. The project paths nest: the resources folder lies in
 * the project folder, and the lists, maps, menu, objects and tracks lie in the resources folder.
 */
#include "engine/core/formats/paths.h"

#include "engine/core/formats/file_name_rule.h"
#include "engine/core/formats/format_error.h"
#include "engine/core/formats/names.h"

#include <algorithm>

namespace vornik::formats {

namespace {

constexpr char kSeparator = '/';

std::string withHostSeparators(std::string_view path)
{
    std::string host(path);
#ifdef _WIN32
    // Only on Windows is a backslash a separator; elsewhere it stays part of a name.
    std::replace(host.begin(), host.end(), '\\', kSeparator);
#endif
    return host;
}

void refuseFault(const std::string &fault)
{
    // An empty fault text means the name passed; any other text throws, with that text after the
    // fixed words.
    if (!fault.empty())
        throw FormatError("Имя не годится для файла: " + fault);
}

} // namespace

std::string DirectoryPart(std::string_view path)
{
    const std::string host = withHostSeparators(path);
    const std::size_t last = host.rfind(kSeparator);
    // Keeps the trailing separator: on Windows, "a\\b/c.txt" gives "a/b/". A path without a
    // separator gives empty text.
    return last == std::string::npos ? std::string() : host.substr(0, last + 1);
}

std::string JoinPath(std::string_view base, std::string_view relative)
{
    std::string left = withHostSeparators(base);
    const std::string right = withHostSeparators(relative);
    // Trailing separators of the base and leading ones of the relative part are dropped, so
    // exactly one joins them: "p//" and "/q" give "p/q".
    while (!left.empty() && left.back() == kSeparator)
        left.pop_back();
    // min turns npos, for an empty or all-slash relative part, into its size, so substr takes
    // nothing and "p" gives "p/".
    const std::size_t start = std::min(right.find_first_not_of(kSeparator), right.size());
    return left + kSeparator + right.substr(start);
}

std::string NamedFilePath(std::string_view folder, std::string_view name, std::string_view suffix)
{
    // The name is checked before the suffix is added, and a failing name throws before any path is
    // joined.
    refuseFault(StrayingNameFault(name));
    return JoinPath(folder, std::string(name) + std::string(suffix));
}

std::string SystemPath(std::string_view installFolder, std::string_view file)
{
    return JoinPath(installFolder, names::kSystemFolder, file);
}

std::string ProjectSettingsPath(std::string_view projectFolder)
{
    return JoinPath(projectFolder, std::string(names::kGameName) + std::string(names::kProjectSettingsSuffix));
}

std::string ResourcesPath(std::string_view projectFolder, std::string_view relative)
{
    const std::string resources = JoinPath(projectFolder, names::kResourcesFolder);
    // An empty relative part gives the resources folder itself, with no trailing '/'.
    return relative.empty() ? resources : JoinPath(resources, relative);
}

std::string ObjectListPath(std::string_view projectFolder)
{
    return ResourcesPath(projectFolder, names::kObjectListFile);
}

std::string MapListPath(std::string_view projectFolder)
{
    return ResourcesPath(projectFolder, names::kMapListFile);
}

std::string InformationPath(std::string_view projectFolder)
{
    return ResourcesPath(projectFolder, names::kInformationFile);
}

std::string MapsFolderPath(std::string_view projectFolder)
{
    return ResourcesPath(projectFolder, names::kMapsFolder);
}

std::string MenuFolderPath(std::string_view projectFolder)
{
    return ResourcesPath(projectFolder, names::kMenuFolder);
}

std::string MenuPicturePath(std::string_view projectFolder, std::string_view picture)
{
    return JoinPath(MenuFolderPath(projectFolder), picture);
}

std::string ObjectsFolderPath(std::string_view projectFolder)
{
    return ResourcesPath(projectFolder, names::kObjectsFolder);
}

std::string TracksFolderPath(std::string_view projectFolder)
{
    return ResourcesPath(projectFolder, names::kTracksFolder);
}

std::string ObjectFolderPath(std::string_view projectFolder, std::string_view objectName)
{
    // Every object editor reads and writes through this folder: a name the catalogue would not
    // take is refused here, whichever list it came from.
    refuseFault(FileNameFault(objectName));
    return JoinPath(ObjectsFolderPath(projectFolder), objectName);
}

std::string MapFilePath(std::string_view projectFolder, std::string_view mapName)
{
    // The map file, floor and ceiling paths all go through NamedFilePath, so each one throws when
    // the map name fails its check.
    return NamedFilePath(MapsFolderPath(projectFolder), mapName, names::kMapFileSuffix);
}

std::string FloorTexturePath(std::string_view projectFolder, std::string_view mapName)
{
    return NamedFilePath(MapsFolderPath(projectFolder), mapName, names::kFloorSuffix);
}

std::string CeilingTexturePath(std::string_view projectFolder, std::string_view mapName)
{
    return NamedFilePath(MapsFolderPath(projectFolder), mapName, names::kCeilingSuffix);
}

std::string BackupsFolderPath(std::string_view projectFolder)
{
    // The backups folder lies in the project folder itself, not in the resources folder.
    return JoinPath(projectFolder, names::kBackupsFolder);
}

} // namespace vornik::formats
