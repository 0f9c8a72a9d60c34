/*
 * Holds the selection as a sorted vector of indexes with no repeats, and emits changed when it is
 * replaced or shifted. select sorts and deduplicates any input, compares it with the current set
 * and stores it only on a difference; toggle and clear both go through select. entriesInserted and
 * entriesErased shift the stored indexes in place as the document's list grows or shrinks.
 */
#include "core/map/map_selection.h"

#include <algorithm>
#include <iterator>

namespace vornik {

MapSelection::MapSelection(QObject *parent)
    : QObject(parent)
{
}

bool MapSelection::contains(int index) const
{
    // binary_search relies on m_indexes being sorted, which select keeps true.
    return std::binary_search(m_indexes.begin(), m_indexes.end(), index);
}

void MapSelection::select(std::vector<int> indexes)
{
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    // After normalising, an equal set gives no signal, so selecting the same copies again stays
    // quiet.
    if (indexes == m_indexes)
        return;
    m_indexes = std::move(indexes);
    emit changed();
}

void MapSelection::toggle(const std::vector<int> &indexes)
{
    std::vector<int> toggled(indexes);
    std::sort(toggled.begin(), toggled.end());
    toggled.erase(std::unique(toggled.begin(), toggled.end()), toggled.end());
    std::vector<int> result;
    // Symmetric difference of two sorted sets: selected {1,3} toggled with {3,5} gives {1,5}.
    std::set_symmetric_difference(m_indexes.begin(), m_indexes.end(), toggled.begin(), toggled.end(),
                                  std::back_inserter(result));
    select(std::move(result));
}

void MapSelection::clear()
{
    select({});
}

void MapSelection::entriesInserted(const std::vector<int> &indexes)
{
    if (m_indexes.empty() || indexes.empty())
        return;
    // Walking both lists: a selected entry's new index is its old one plus the insertions that
    // landed at or before its new place.
    std::size_t inserted = 0;
    for (int &selected : m_indexes) {
        // Example: selected {2,5}, inserted {0,4}. For 2, 0 ≤ 2 counts and 4 ≤ 3 fails, giving 3.
        // For 5, 4 ≤ 6 counts, giving 7.
        while (inserted < indexes.size() && indexes[inserted] <= selected + int(inserted))
            ++inserted;
        selected += int(inserted);
    }
    emit changed();
}

void MapSelection::entriesErased(const std::vector<int> &indexes)
{
    if (m_indexes.empty() || indexes.empty())
        return;
    std::vector<int> kept;
    kept.reserve(m_indexes.size());
    std::size_t erased = 0;
    for (int selected : m_indexes) {
        // erased counts the removed indexes below this one. Example: selected {1,4}, erased {1,2}:
        // 1 is dropped and 4 becomes 2.
        while (erased < indexes.size() && indexes[erased] < selected)
            ++erased;
        if (erased < indexes.size() && indexes[erased] == selected)
            continue;
        kept.push_back(selected - int(erased));
    }
    m_indexes = std::move(kept);
    // changed is emitted even when no selected index moved.
    emit changed();
}

} // namespace vornik
