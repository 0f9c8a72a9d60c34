/*
 * Turns the project's map list and a level number into the maps a run plays. readMapNames reads
 * the list file as a tree and keeps only its top-level entries as map names, reporting a missing,
 * faulty or empty list. PlanLevels then chooses between the whole list, begun from the menu, and
 * one map played on its own.
 */
#include "engine/core/assets/level_plan.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/problem_log.h"
#include "engine/core/formats/format_error.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/formats/paths.h"
#include "engine/core/formats/tree_list.h"

#include <filesystem>

namespace vornik::engine {

namespace {

std::vector<std::string> readMapNames(const std::string &projectFolder, ProblemLog &problems)
{
    const std::string path = formats::MapListPath(projectFolder);
    if (!std::filesystem::exists(formats::PathFromUtf8(path))) {
        // A missing list is reported only as a missing file; the empty-list report below is not
        // reached.
        problems.report(messages::missingFile(path));
        return {};
    }
    formats::TreeList list;
    try {
        list.load(formats::PathFromUtf8(path));
    } catch (const formats::FormatError &) {
        // The maps read before a bad line are still played.
        problems.report(messages::unreadableFile(path));
    }
    std::vector<std::string> maps;
    // The tree's items are numbered from 1; only those at depth 0 are maps, anything nested under
    // them is passed over.
    for (int item = 1; item <= list.count(); ++item)
        if (list.depth(item) == 0)
            maps.push_back(list.text(item));
    if (maps.empty())
        problems.report(messages::noMaps(path));
    return maps;
}

} // namespace

LevelPlan PlanLevels(const std::string &projectFolder, int level, ProblemLog &problems)
{
    std::vector<std::string> maps = readMapNames(projectFolder, problems);
    if (level == 0)
        return {std::move(maps), true};
    // An empty list sends every level other than 0 here too, because any level above 0 is then
    // beyond the list.
    if (level < 0 || level > int(maps.size())) {
        problems.report(messages::levelNotInList(level, int(maps.size())));
        return {std::move(maps), true};
    }
    // Levels count from 1, so level 2 plays maps.at(1); the plan then holds that one map and skips
    // the menu.
    return {{maps.at(std::size_t(level - 1))}, false};
}

} // namespace vornik::engine
