/*
 * Rebuilds, on each sort, one flat list of enemy indices grouped by the cell that holds each
 * enemy's centre, with a start offset per cell for forEachNear to read. The margin taken from the
 * largest footprint lets a search reach bodies whose centres sit in neighbouring cells.
 */
#include "engine/core/world/crowd_grid.h"

#include "engine/core/assets/object_definition.h"
#include "engine/core/world/bodies.h"
#include "engine/core/world/units.h"
#include "engine/core/world/world.h"

#include <algorithm>
#include <cmath>

namespace vornik::engine {

namespace {

constexpr double kCellSize = 2 * kGridStep;
// A larger world gets larger cells, so sorting stays cheap.
constexpr double kMostCells = 1 << 16;
// More than anyone moves in a tick.
constexpr double kMoveSlack = kGridStep / 8;

} // namespace

int CrowdGrid::column(double x) const
{
    return std::clamp(int(std::floor((x - m_left) / m_cell)), 0, m_columns - 1);
}

int CrowdGrid::row(double y) const
{
    return std::clamp(int(std::floor((y - m_top) / m_cell)), 0, m_rows - 1);
}

void CrowdGrid::sort(const std::vector<Enemy> &enemies, const Box &bounds)
{
    // With no enemies or no area, zero columns make forEachNear do nothing.
    if (bounds.isEmpty() || enemies.empty()) {
        m_columns = 0;
        return;
    }
    // The cell layout is kept while the bounds' left and top stay the same.
    if (m_columns == 0 || m_left != bounds.left() || m_top != bounds.top()) {
        m_left = bounds.left();
        m_top = bounds.top();
        m_cell = std::max(kCellSize, std::sqrt(bounds.width() * bounds.height() / kMostCells));
        m_columns = int(std::ceil(bounds.width() / m_cell));
        m_rows = int(std::ceil(bounds.height() / m_cell));
    }
    double largest = 0;
    // Each count goes into the slot after its cell, so the running sum below leaves every slot
    // holding its cell's first entry and the last slot the total.
    std::vector<int> &counts = m_cellStart;
    counts.assign(std::size_t(m_columns) * m_rows + 1, 0);
    std::vector<int> cells(enemies.size());
    for (std::size_t index = 0; index < enemies.size(); ++index) {
        const Enemy &enemy = enemies[index];
        largest = std::max({largest, enemy.object->footprint.width(), enemy.object->footprint.height()});
        cells[index] = row(enemy.centre.y()) * m_columns + column(enemy.centre.x());
        ++counts[cells[index] + 1];
    }
    // A body reaches half its width from the centre the cells sort by.
    m_margin = largest * kBodyShare / 2 + kMoveSlack;
    for (std::size_t cell = 1; cell < counts.size(); ++cell)
        counts[cell] += counts[cell - 1];
    m_entries.resize(enemies.size());
    std::vector<int> filled(counts.begin(), counts.end() - 1);
    for (std::size_t index = 0; index < enemies.size(); ++index)
        m_entries[filled[cells[index]]++] = int(index);
}

} // namespace vornik::engine
