#include "engine/core/assets/map_layout.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/problem_log.h"

#include "core/map/map_file.h"
#include "core/map/placed_object.h"
#include "core/project/paths.h"
#include "core/text/cp1251.h"
#include "core/text/integer_text.h"
#include "core/text/text_file.h"

#include <QFileInfo>

#include <limits>
#include <optional>
#include <string_view>

namespace vornik::engine {

namespace {

// Lines 1 and 2 hold the canvas size, which the game does not need: the world is where the
// objects are.
constexpr int kHeaderLines = 3;

std::optional<int> numberOf(QByteArrayView field)
{
    return TryParseInteger(std::string_view(field.data(), field.size()));
}

} // namespace

std::vector<Placement> ReadMapLayout(const QString &projectFolder, const QString &mapName, ProblemLog &problems)
{
    const QString path = MapFilePath(projectFolder, mapName);
    if (!QFileInfo::exists(path)) {
        problems.report(messages::missingFile(path));
        return {};
    }
    const std::optional<QByteArray> bytes = TryReadFileBytes(path);
    if (!bytes) {
        problems.report(messages::unreadableFile(path));
        return {};
    }
    MapFileLines lines(*bytes);
    lines.next();
    lines.next();
    const QByteArrayView countLine = lines.next();
    // An empty count is a map without objects; one that cannot be read leaves every line after it
    // to be read.
    const std::optional<int> count = countLine.isEmpty() ? std::optional<int>(-1) : numberOf(countLine);
    if (!count)
        problems.report(messages::badObjectCount(path));
    const qint64 announced = count ? qint64(*count) + 1 : std::numeric_limits<qint64>::max();
    std::vector<Placement> placements;
    for (qint64 read = 0; read < announced; ++read) {
        if (lines.remainingBound() == 0) {
            if (count)
                problems.report(messages::mapFileCutShort(path));
            break;
        }
        const MapObjectLine fields = SplitObjectLine(lines.next());
        const std::optional<int> x = numberOf(fields.x);
        const std::optional<int> y = numberOf(fields.y);
        if (fields.tag.isEmpty() || !x || !y) {
            problems.report(messages::badMapLine(path, int(read) + kHeaderLines + 1));
            continue;
        }
        if (QPoint(*x, *y) != kOffMapPosition)
            placements.push_back({DecodeCp1251(fields.tag.toByteArray()), GridPoint{*x, *y}});
    }
    return placements;
}

} // namespace vornik::engine
