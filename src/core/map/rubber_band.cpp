/*
 * Tracks a drag rectangle from its press point to the latest pointer point. Once finished, it
 * either replaces the map's selection with the entries inside or adds those entries to it.
 */
#include "core/map/rubber_band.h"

#include "core/map/map_document.h"

#include <algorithm>
#include <iterator>

namespace vornik {

void RubberBand::start(QPoint point, bool adding)
{
    m_active = true;
    m_adding = adding;
    m_from = point;
    m_to = point;
}

void RubberBand::extend(QPoint point)
{
    m_to = point;
}

QRect RubberBand::area() const
{
    // normalized lets the drag go in any direction: a press at (50,50) dragged to (10,20) gives
    // the rectangle from (10,20) to (50,50).
    return m_active ? QRect(m_from, m_to).normalized() : QRect();
}

void RubberBand::finish(MapDocument &map)
{
    std::vector<int> touched = map.entriesIn(area());
    // The area is read before the band is switched off, because an inactive band's area is empty.
    m_active = false;
    if (!m_adding) {
        map.selection().select(std::move(touched));
        return;
    }
    std::vector<int> merged;
    const std::vector<int> &selected = map.selection().indexes();
    // The union goes through select, which normalises it and emits changed only when the set grew.
    std::set_union(selected.begin(), selected.end(), touched.begin(), touched.end(), std::back_inserter(merged));
    map.selection().select(std::move(merged));
}

} // namespace vornik
