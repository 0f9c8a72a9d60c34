#pragma once

#include <string>
#include <string_view>

// Path forming, in UTF-8 text (PathFromUtf8 makes a path of it to open). The program works with
// the separator "/"; every path is a base folder followed by fixed names, joined with exactly one
// separator. On Windows a "\" in the parts is taken as "/".
namespace vornik::formats {

// Everything in the path up to and including its last separator; empty when it has none.
std::string DirectoryPart(std::string_view path);

// Joins the parts with exactly one separator between them, whatever separators the parts
// already carry at their ends. A trailing separator of the last part is kept.
std::string JoinPath(std::string_view base, std::string_view relative);

template <typename... More>
std::string JoinPath(std::string_view base, std::string_view relative, const More &...more)
{
    return JoinPath(JoinPath(base, relative), more...);
}

// The file or folder named after a map or object (with the suffix) in the folder. The names come
// from files anyone can edit, so a name that StrayingNameFault refuses never becomes a path,
// whoever asks for it: it throws FormatError instead.
std::string NamedFilePath(std::string_view folder, std::string_view name, std::string_view suffix = {});

// A file of the template folder "Система" of the install folder.
std::string SystemPath(std::string_view installFolder, std::string_view file);

// Project paths, from the project folder.
std::string ProjectSettingsPath(std::string_view projectFolder);           // Игра.fps
std::string ResourcesPath(std::string_view projectFolder, std::string_view relative = {});
std::string ObjectListPath(std::string_view projectFolder);
std::string MapListPath(std::string_view projectFolder);
std::string InformationPath(std::string_view projectFolder);
std::string MapsFolderPath(std::string_view projectFolder);
std::string MenuFolderPath(std::string_view projectFolder);
std::string MenuPicturePath(std::string_view projectFolder, std::string_view picture);
std::string ObjectsFolderPath(std::string_view projectFolder);
std::string TracksFolderPath(std::string_view projectFolder);
// The object folder throws FormatError for a name FileNameFault refuses; the map's files are
// formed by NamedFilePath.
std::string ObjectFolderPath(std::string_view projectFolder, std::string_view objectName);
std::string MapFilePath(std::string_view projectFolder, std::string_view mapName);
std::string FloorTexturePath(std::string_view projectFolder, std::string_view mapName);
std::string CeilingTexturePath(std::string_view projectFolder, std::string_view mapName);
std::string BackupsFolderPath(std::string_view projectFolder);              // Резервные копии

} // namespace vornik::formats
