#include "core/map/placed_icon_path.h"

#include "core/project/file_name_rule.h"
#include "core/project/names.h"
#include "core/project/paths.h"

namespace vornik {

QString PlacedIconPath(const QString &projectFolder, const QString &objectName)
{
    // A refused name reads no picture; this text is only shown among the icons not found.
    if (!StaysInObjectsFolder(objectName))
        return JoinPath(ObjectsFolderPath(projectFolder), objectName, names::kObjectIcon);
    return JoinPath(ObjectFolderPath(projectFolder, objectName), names::kObjectIcon);
}

bool StaysInObjectsFolder(const QString &objectName)
{
    return FileNameFault(objectName).isEmpty();
}

} // namespace vornik
