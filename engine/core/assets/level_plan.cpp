#include "engine/core/assets/level_plan.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/problem_log.h"

#include "core/error/vornik_error.h"
#include "core/project/paths.h"
#include "core/treelist/tree_list.h"

#include <QFileInfo>

namespace vornik::engine {

namespace {

QStringList readMapNames(const QString &projectFolder, ProblemLog &problems)
{
    const QString path = MapListPath(projectFolder);
    if (!QFileInfo::exists(path)) {
        problems.report(messages::missingFile(path));
        return {};
    }
    TreeList list;
    try {
        list.load(path);
    } catch (const VornikError &) {
        // The maps read before a bad line are still played.
        problems.report(messages::unreadableFile(path));
    }
    QStringList maps;
    for (int item = 1; item <= list.count(); ++item)
        if (list.depth(item) == 0)
            maps << list.text(item);
    if (maps.isEmpty())
        problems.report(messages::noMaps(path));
    return maps;
}

} // namespace

LevelPlan PlanLevels(const QString &projectFolder, int level, ProblemLog &problems)
{
    const QStringList maps = readMapNames(projectFolder, problems);
    if (level == 0)
        return {maps, true};
    if (level < 0 || level > maps.size()) {
        problems.report(messages::levelNotInList(level, int(maps.size())));
        return {maps, true};
    }
    return {{maps.at(level - 1)}, false};
}

} // namespace vornik::engine
