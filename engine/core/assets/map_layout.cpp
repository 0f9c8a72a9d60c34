/*
 * Reads a map file into the list of objects placed on it. The file is found from the project
 * folder and map name, read as bytes, and cut into lines. After the header, the object count it
 * announces sets how many lines are read. Each line is parsed into a tag in CP1251 and a grid
 * position, and becomes a Placement unless it is parked off the map. Every fault is reported to
 * the problem log and play goes on with what could be read.
 */
#include "engine/core/assets/map_layout.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/problem_log.h"
#include "engine/core/formats/cp1251.h"
#include "engine/core/formats/file_bytes.h"
#include "engine/core/formats/map_file.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/formats/paths.h"

#include <filesystem>
#include <limits>
#include <optional>

namespace vornik::engine {

std::vector<Placement> ReadMapLayout(const std::string &projectFolder, const std::string &mapName, ProblemLog &problems)
{
    const std::string path = formats::MapFilePath(projectFolder, mapName);
    const std::filesystem::path file = formats::PathFromUtf8(path);
    if (!std::filesystem::exists(file)) {
        problems.report(messages::missingFile(path));
        return {};
    }
    // A file that exists but cannot be read is reported apart from one that does not exist.
    const std::optional<std::string> bytes = formats::TryReadFileBytes(file);
    if (!bytes) {
        problems.report(messages::unreadableFile(path));
        return {};
    }
    // The canvas size is not needed: the world is where the objects are.
    formats::MapFileLines lines(*bytes);
    const std::optional<std::int64_t> announced = formats::ReadMapHeader(lines).objectLines();
    // A count that cannot be read leaves every line after it to be read.
    if (!announced)
        problems.report(messages::badObjectCount(path));
    std::vector<Placement> placements;
    // With no readable count the limit is the largest 64-bit number, so the loop only ends when
    // the lines run out.
    for (std::int64_t read = 0; read < announced.value_or(std::numeric_limits<std::int64_t>::max()); ++read) {
        if (lines.remainingBound() == 0) {
            // Running out of lines is a fault only when a count was announced; without one it is
            // the normal end.
            if (announced)
                problems.report(messages::mapFileCutShort(path));
            break;
        }
        const formats::MapObjectLine line = formats::ParseObjectLine(lines.next());
        if (!line.isRead()) {
            problems.report(messages::badMapLine(path, int(read) + formats::kMapHeaderLines + 1));
            continue;
        }
        // Objects parked at the off-map position are left out; their tags are turned from CP1251
        // into UTF-8 for the rest of the engine.
        if (line.position() != formats::kOffMapPosition)
            placements.push_back({formats::DecodeCp1251(line.fields.tag), GridPoint{*line.x, *line.y}});
    }
    return placements;
}

} // namespace vornik::engine
