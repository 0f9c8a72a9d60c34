/*
 * Finds a kind tag's copies by scanning the whole entry list, optionally leaving out those at
 * kOffMapPosition. FindOnMap turns the tree's selected object into a map selection.
 */
#include "core/map/map_copies.h"

#include "core/catalogue/current_object.h"
#include "core/map/map_document.h"
#include "core/project/editor_context.h"

namespace vornik {

std::vector<int> CopiesOf(const MapDocument &map, const QString &tag)
{
    std::vector<int> copies;
    for (int index = 0; index < map.count(); ++index) {
        if (map.entry(index).tag == tag)
            copies.push_back(index);
    }
    return copies;
}

std::vector<int> CopiesOnMap(const MapDocument &map, const QString &tag)
{
    std::vector<int> copies = CopiesOf(map, tag);
    std::erase_if(copies, [&map](int index) { return map.entry(index).position == kOffMapPosition; });
    return copies;
}

std::optional<QPoint> FindOnMap(EditorContext &context)
{
    const std::optional<QString> tag = SelectedObjectTag(context.objectTree);
    // With no selected object the empty list still goes to select, so the selection is cleared.
    std::vector<int> copies = tag ? CopiesOnMap(context.map, *tag) : std::vector<int>();
    const std::optional<QPoint> first =
        copies.empty() ? std::nullopt : std::optional<QPoint>(context.map.entry(copies.front()).position);
    context.map.selection().select(std::move(copies));
    return first;
}

} // namespace vornik
