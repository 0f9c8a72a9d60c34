/*
 * Builds every file name the map owns from the name, then passes the name and that list to
 * FileNameFault, whose reason (or empty text) is returned.
 */
#include "engine/core/formats/map_list.h"

#include "engine/core/formats/file_name_rule.h"
#include "engine/core/formats/names.h"
#include "engine/core/formats/sound_files.h"

#include <vector>

namespace vornik::formats {

std::string MapNameFault(std::string_view name)
{
    const std::string base(name);
    std::vector<std::string> files{base + std::string(names::kMapFileSuffix), base + std::string(names::kFloorSuffix),
                                   base + std::string(names::kCeilingSuffix)};
    // Adds one track path per sound extension, in SoundExtensionOrder's order.
    for (const std::string_view extension : SoundExtensionOrder())
        files.push_back(SoundFilePath(base, extension));
    return FileNameFault(name, files);
}

} // namespace vornik::formats
