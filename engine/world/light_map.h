#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace vornik::engine {

// How a spot is lit, per channel: 256 shows a texel as it is.
struct Shade {
    int red;
    int green;
    int blue;
};

// One lamp of the level.
struct LightSource {
    QPointF centre;
    QColor colour;
    double reach = 0;
    double strength = 0;
    bool blinks = false;
};

// The light on the floor of the level, worked out once per level on a coarse grid: an even light
// everywhere, and each lamp adding its colour around it, fading to nothing at its reach. Blinking
// lamps are kept apart so they can be switched.
class LightMap {
public:
    LightMap() = default;
    LightMap(const QRectF &bounds, const std::vector<LightSource> &lights);

    Shade at(QPointF point, bool blinkingOn) const;

private:
    struct Cell {
        float red = 0;
        float green = 0;
        float blue = 0;
    };
    void add(std::vector<Cell> &layer, const LightSource &light);

    QRectF m_bounds;
    double m_cell = 0;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<Cell> m_steady;
    std::vector<Cell> m_blinking;
};

} // namespace vornik::engine
