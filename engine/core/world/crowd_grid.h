#pragma once

#include "engine/core/world/geometry.h"

#include <vector>

namespace vornik::engine {

struct Enemy;

// The enemies sorted into square cells by where they stand, so that a moving body looks only at
// the enemies near it instead of at every one. Sorted again each tick; in between the enemies
// move less than the margin it keeps, so none is missed.
class CrowdGrid {
public:
    void sort(const std::vector<Enemy> &enemies, const Box &bounds);

    // Calls the action with the index of every enemy whose body may overlap the box (and some more).
    template <typename Action>
    void forEachNear(const Box &box, Action action) const
    {
        if (m_columns == 0)
            return;
        const int lastRow = row(box.bottom() + m_margin);
        const int lastColumn = column(box.right() + m_margin);
        for (int r = row(box.top() - m_margin); r <= lastRow; ++r) {
            const std::size_t start = std::size_t(r) * m_columns;
            for (int c = column(box.left() - m_margin); c <= lastColumn; ++c)
                for (int entry = m_cellStart[start + c]; entry < m_cellStart[start + c + 1]; ++entry)
                    action(m_entries[entry]);
        }
    }

private:
    int column(double x) const;
    int row(double y) const;

    double m_left = 0;
    double m_top = 0;
    double m_cell = 0;
    double m_margin = 0;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<int> m_cellStart;   // per cell, its first entry; one more at the end
    std::vector<int> m_entries;     // enemy indices, cell after cell
};

} // namespace vornik::engine
