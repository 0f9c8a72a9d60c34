/*
 * Works out lamp light once over a grid of square cells covering the level bounds, keeping steady
 * and blinking lamps in two layers of float colour sums. The constructor sizes the grid and adds
 * each lamp to its layer. at() picks the cell under a point, adds the blinking layer when asked,
 * and turns each channel into ambient 200 plus the sum times 256, capped at 512. Without lamps, or
 * outside the bounds, a point gets the plain ambient shade.
 */
#include "engine/world/light_map.h"

#include <algorithm>
#include <cmath>

namespace vornik::engine {

namespace {

// Without lamps the level is a little darker than its textures, so a lamp has room to show.
constexpr int kAmbient = 200;
constexpr int kBrightest = 512;
constexpr double kCellSize = 8;
constexpr double kMostCells = 1 << 20;

int channel(float added)
{
    // A channel sum of 1.0 gives 456, and any sum of about 1.22 or more hits the 512 cap.
    return std::min(kBrightest, kAmbient + int(added * 256));
}

} // namespace

LightMap::LightMap(const QRectF &bounds, const std::vector<LightSource> &lights)
{
    if (lights.empty() || bounds.isEmpty())
        return;
    m_bounds = bounds;
    // Cells are at least 8 units wide and grow so the grid stays near 2^20 cells: a 16384 × 16384
    // level gets 16-unit cells, 1024 of them each way.
    m_cell = std::max(kCellSize, std::sqrt(bounds.width() * bounds.height() / kMostCells));
    m_columns = int(std::ceil(bounds.width() / m_cell));
    m_rows = int(std::ceil(bounds.height() / m_cell));
    m_steady.assign(std::size_t(m_columns) * m_rows, Cell());
    m_blinking.assign(m_steady.size(), Cell());
    for (const LightSource &light : lights)
        add(light.blinks ? m_blinking : m_steady, light);
}

void LightMap::add(std::vector<Cell> &layer, const LightSource &light)
{
    if (light.reach <= 0 || light.strength <= 0)
        return;
    // Indices are clamped, so a lamp reaching past the bounds only lights the edge cells inside.
    const auto toColumn = [&](double x) { return std::clamp(int((x - m_bounds.left()) / m_cell), 0, m_columns - 1); };
    const auto toRow = [&](double y) { return std::clamp(int((y - m_bounds.top()) / m_cell), 0, m_rows - 1); };
    const float red = float(light.colour.redF() * light.strength);
    const float green = float(light.colour.greenF() * light.strength);
    const float blue = float(light.colour.blueF() * light.strength);
    for (int r = toRow(light.centre.y() - light.reach); r <= toRow(light.centre.y() + light.reach); ++r) {
        for (int c = toColumn(light.centre.x() - light.reach); c <= toColumn(light.centre.x() + light.reach); ++c) {
            const QPointF middle(m_bounds.left() + (c + 0.5) * m_cell, m_bounds.top() + (r + 0.5) * m_cell);
            const QPointF offset = middle - light.centre;
            const double distance = std::hypot(offset.x(), offset.y());
            if (distance >= light.reach)
                continue;
            // Light falls off linearly to nothing at the reach: a cell centre half the reach away
            // gets half the lamp's strength.
            const float share = float(1 - distance / light.reach);
            Cell &cell = layer[std::size_t(r) * m_columns + c];
            cell.red += red * share;
            cell.green += green * share;
            cell.blue += blue * share;
        }
    }
}

Shade LightMap::at(QPointF point, bool blinkingOn) const
{
    if (m_columns == 0 || !m_bounds.contains(point))
        return {kAmbient, kAmbient, kAmbient};
    const int c = std::min(int((point.x() - m_bounds.left()) / m_cell), m_columns - 1);
    const int r = std::min(int((point.y() - m_bounds.top()) / m_cell), m_rows - 1);
    const std::size_t index = std::size_t(r) * m_columns + c;
    Cell cell = m_steady[index];
    if (blinkingOn) {
        cell.red += m_blinking[index].red;
        cell.green += m_blinking[index].green;
        cell.blue += m_blinking[index].blue;
    }
    return {channel(cell.red), channel(cell.green), channel(cell.blue)};
}

} // namespace vornik::engine
