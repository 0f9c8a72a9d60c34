/*
 * Converts the QString arguments to UTF-8 for the engine's formats functions and turns the path
 * back into text, so the editor and the engine build icon paths and check names the same way.
 */
#include "core/map/placed_icon_path.h"

#include "core/text/formats_bridge.h"

#include "engine/core/formats/placed_icon_path.h"

namespace vornik {

QString PlacedIconPath(const QString &projectFolder, const QString &objectName)
{
    return TextOfUtf8(formats::PlacedIconPath(Utf8OfText(projectFolder), Utf8OfText(objectName)));
}

bool StaysInObjectsFolder(const QString &objectName)
{
    return formats::StaysInObjectsFolder(Utf8OfText(objectName));
}

} // namespace vornik
