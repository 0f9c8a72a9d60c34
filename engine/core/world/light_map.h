#pragma once

#include "engine/core/world/geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace vornik::engine {

// How a spot is lit, per channel: 256 shows a texel as it is.
struct Shade {
    int red;
    int green;
    int blue;
};

// A lamp's colour, each channel 0 to 255.
struct LampColour {
    int red = 255;
    int green = 255;
    int blue = 255;
};

// One lamp of the level.
struct LightSource {
    Point centre;
    LampColour colour;
    double reach = 0;
    double strength = 0;
    bool blinks = false;
};

// Whether a lamp's light gets from the lamp to a spot.
using LightPath = std::function<bool(Point lamp, Point spot)>;

// The light on the floor of the level, worked out once per level on a fine grid: an even light
// everywhere, and each lamp adding its colour to the spots its light gets to, fading to nothing at
// its reach. Blinking lamps are kept apart so they can be switched. Only the tiles some lamp
// reaches are kept, so the memory follows the lit area, not the size of the map.
class LightMap {
public:
    // The side of a cell, in world units: a spot takes its cell's light.
    static constexpr double kCellSize = 8;

    LightMap() = default;
    LightMap(const Box &bounds, const std::vector<LightSource> &lights, const LightPath &path);

    Shade at(Point point, bool blinkingOn) const { return *lightAt(point, blinkingOn); }

    // The light of the spot where it is kept: spots of one cell give the same address, so a pass
    // that walks across the floor sees when the light changes. Asked at every pixel of the floor,
    // so it stays inline.
    const Shade *lightAt(Point point, bool blinkingOn) const
    {
        const double x = point.x() - m_left;
        const double y = point.y() - m_top;
        if (m_tileColumns == 0 || !(x >= 0 && x <= m_width && y >= 0 && y <= m_height))
            return &kAmbientShade;
        const int c = std::min(int(x * (1 / kCellSize)), m_columns - 1);
        const int r = std::min(int(y * (1 / kCellSize)), m_rows - 1);
        const std::int32_t tile = m_tiles[std::size_t(r >> kTileBits) * m_tileColumns + (c >> kTileBits)];
        if (tile < 0)
            return &kAmbientShade;
        return &m_cells[(std::size_t(tile) << (2 * kTileBits)) + ((r & kTileMask) << kTileBits) + (c & kTileMask)]
                       [blinkingOn ? 1 : 0];
    }

    // What the map holds in memory.
    std::size_t bytes() const;

    // The light where no lamp shines: a little darker than the textures, so a lamp has room to show.
    static constexpr Shade kAmbientShade{200, 200, 200};

private:
    struct Added {
        float red = 0;
        float green = 0;
        float blue = 0;
    };
    static constexpr int kTileBits = 4;
    static constexpr int kTileSide = 1 << kTileBits;
    static constexpr int kTileMask = kTileSide - 1;

    // The cells a lamp adds to, with what each gets; cells its light does not get to are left out.
    void lamp(const LightSource &light, const LightPath &path, std::vector<std::pair<std::size_t, Added>> &spots) const;

    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_tileColumns = 0;
    std::vector<std::int32_t> m_tiles;              // per tile its place in m_cells, or -1 when unlit
    std::vector<std::array<Shade, 2>> m_cells;      // per cell of a lit tile: blinking lamps off, on
};

} // namespace vornik::engine
