/*
 * Builds the level's light once. The constructor lays a grid of cells over the bounds, and lamp
 * lists the cells each lamp lights through the path test. Each 16 by 16 tile that some lamp
 * reaches gets a slot in packed storage. Steady and blinking lamps are summed separately. Each
 * stored cell keeps two shades, one with the blinking lamps off and one with them on.
 */
#include "engine/core/world/light_map.h"

#include <cmath>

namespace vornik::engine {

namespace {

// This caps a channel at twice a texel's own brightness.
constexpr int kBrightest = 512;

int channel(int ambient, float added)
{
    // Added light of 1.0 adds 256. For example, 200 plus 0.5 gives 328, while 200 plus 2.0 gives
    // 712, which is capped at 512.
    return std::min(kBrightest, ambient + int(added * 256));
}

Shade shadeOf(float red, float green, float blue)
{
    constexpr Shade ambient = LightMap::kAmbientShade;
    return {channel(ambient.red, red), channel(ambient.green, green), channel(ambient.blue, blue)};
}

} // namespace

LightMap::LightMap(const Box &bounds, const std::vector<LightSource> &lights, const LightPath &path)
{
    // With no lamps or empty bounds, m_tileColumns stays 0, so lightAt returns the ambient shade
    // everywhere.
    if (lights.empty() || bounds.isEmpty())
        return;
    m_left = bounds.left();
    m_top = bounds.top();
    m_width = bounds.width();
    m_height = bounds.height();
    // Cells round up so the grid covers the whole width. For example, a width of 100 gives 12.5,
    // so there are 13 columns.
    m_columns = int(std::ceil(m_width / kCellSize));
    m_rows = int(std::ceil(m_height / kCellSize));
    // Tiles also round up: 13 columns give (13 + 15) >> 4 = 1 tile column.
    m_tileColumns = (m_columns + kTileMask) >> kTileBits;
    const int tileRows = (m_rows + kTileMask) >> kTileBits;
    // A value of -1 marks a tile no lamp reaches, so it gets no storage.
    m_tiles.assign(std::size_t(m_tileColumns) * tileRows, -1);

    // Every lamp in its turn, so the sums come out the same however the cells are kept.
    std::vector<std::vector<std::pair<std::size_t, Added>>> reached(lights.size());
    int tilesUsed = 0;
    for (std::size_t index = 0; index < lights.size(); ++index) {
        lamp(lights[index], path, reached[index]);
        for (const auto &[cell, added] : reached[index]) {
            const int column = int(cell % std::size_t(m_columns));
            const int row = int(cell / std::size_t(m_columns));
            std::int32_t &tile = m_tiles[std::size_t(row >> kTileBits) * m_tileColumns + (column >> kTileBits)];
            // Tiles take slots in the order lamps first reach them.
            if (tile < 0)
                tile = tilesUsed++;
        }
    }
    // Maps a grid cell to its packed index as tile slot × 256 + row in tile × 16 + column in tile.
    // For example, column 18, row 3 in a tile with slot 2 gives 512 + 48 + 2 = 562.
    const auto place = [&](std::size_t cell) {
        const int column = int(cell % std::size_t(m_columns));
        const int row = int(cell / std::size_t(m_columns));
        const std::int32_t tile = m_tiles[std::size_t(row >> kTileBits) * m_tileColumns + (column >> kTileBits)];
        return (std::size_t(tile) << (2 * kTileBits)) + ((row & kTileMask) << kTileBits) + (column & kTileMask);
    };
    // Each used tile holds 256 cells.
    const std::size_t cells = std::size_t(tilesUsed) << (2 * kTileBits);
    std::vector<Added> steady(cells);
    std::vector<Added> blinking(cells);
    for (std::size_t index = 0; index < lights.size(); ++index) {
        // Blinking lamps go to their own layer so they can be switched without recomputing.
        std::vector<Added> &layer = lights[index].blinks ? blinking : steady;
        for (const auto &[cell, added] : reached[index]) {
            Added &sum = layer[place(cell)];
            sum.red += added.red;
            sum.green += added.green;
            sum.blue += added.blue;
        }
    }
    m_cells.resize(cells);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const Added &off = steady[cell];
        const Added &on = blinking[cell];
        // The first shade holds steady light only, and the second adds the blinking light on top.
        m_cells[cell] = {shadeOf(off.red, off.green, off.blue),
                         shadeOf(off.red + on.red, off.green + on.green, off.blue + on.blue)};
    }
}

// Scans the square of cells around the lamp, clamped to the grid. It keeps the cells whose middles
// lie inside the reach and pass the path test. Light fades linearly to nothing at the reach.
void LightMap::lamp(const LightSource &light, const LightPath &path,
                    std::vector<std::pair<std::size_t, Added>> &spots) const
{
    // A lamp with no reach or no strength adds nothing.
    if (light.reach <= 0 || light.strength <= 0)
        return;
    const auto toColumn = [&](double x) { return std::clamp(int((x - m_left) / kCellSize), 0, m_columns - 1); };
    const auto toRow = [&](double y) { return std::clamp(int((y - m_top) / kCellSize), 0, m_rows - 1); };
    // Each channel scales to between 0 and the lamp's strength. For example, red 255 at strength
    // 0.5 gives 0.5.
    const float red = float(light.colour.red / 255.0 * light.strength);
    const float green = float(light.colour.green / 255.0 * light.strength);
    const float blue = float(light.colour.blue / 255.0 * light.strength);
    for (int r = toRow(light.centre.y() - light.reach); r <= toRow(light.centre.y() + light.reach); ++r) {
        for (int c = toColumn(light.centre.x() - light.reach); c <= toColumn(light.centre.x() + light.reach); ++c) {
            const Point middle(m_left + (c + 0.5) * kCellSize, m_top + (r + 0.5) * kCellSize);
            const Point offset = middle - light.centre;
            const double distance = std::hypot(offset.x(), offset.y());
            if (distance >= light.reach || !path(light.centre, middle))
                continue;
            // A cell 24 units from a lamp with a reach of 96 gets a share of 0.75.
            const float share = float(1 - distance / light.reach);
            spots.push_back({std::size_t(r) * m_columns + c, {red * share, green * share, blue * share}});
        }
    }
}

std::size_t LightMap::bytes() const
{
    // Counts the stored elements only, not any spare capacity.
    return m_tiles.size() * sizeof(std::int32_t) + m_cells.size() * sizeof(m_cells.front());
}

} // namespace vornik::engine
