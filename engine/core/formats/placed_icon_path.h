#pragma once

#include <string>
#include <string_view>

namespace vornik::formats {

// The icon file of an object's placed copies: "Иконка.bmp" in its object folder.
std::string PlacedIconPath(std::string_view projectFolder, std::string_view objectName);

// Whether the object name names a folder inside the objects folder. A map file is text anyone can
// edit; a name FileNameFault refuses could lead outside, and its copies get no picture instead.
bool StaysInObjectsFolder(std::string_view objectName);

} // namespace vornik::formats
