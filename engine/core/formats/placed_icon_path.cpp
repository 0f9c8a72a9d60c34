#include "engine/core/formats/placed_icon_path.h"

#include "engine/core/formats/file_name_rule.h"
#include "engine/core/formats/names.h"
#include "engine/core/formats/paths.h"

namespace vornik::formats {

std::string PlacedIconPath(std::string_view projectFolder, std::string_view objectName)
{
    // A refused name reads no picture; this text is only shown among the icons not found.
    if (!StaysInObjectsFolder(objectName))
        return JoinPath(ObjectsFolderPath(projectFolder), objectName, names::kObjectIcon);
    return JoinPath(ObjectFolderPath(projectFolder, objectName), names::kObjectIcon);
}

bool StaysInObjectsFolder(std::string_view objectName)
{
    return FileNameFault(objectName).empty();
}

} // namespace vornik::formats
