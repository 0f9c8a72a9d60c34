#include "engine/core/assets/texture.h"
#include "engine/core/render/shading.h"
#include "engine/core/render/view_parts.h"
#include "engine/core/world/units.h"
#include "engine/core/world/world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vornik::engine {

namespace {

// One floor or ceiling picture covers two grid steps each way.
constexpr double kTileSize = 2 * kGridStep;
// Texel counts up to this fit an int however they are rounded.
constexpr double kLargestTexel = 1 << 30;

// std::floor is a library call unless the processor has an instruction for it; this one is the
// same for every value a map holds.
int floorOf(double value)
{
    const int truncated = int(value);
    return truncated - (value < truncated ? 1 : 0);
}

// The texel of a picture repeated across the map, along one axis. The usual sizes are powers of
// two, where a mask does what a division would.
class Wrap {
public:
    explicit Wrap(int size) : m_size(size), m_mask((size & (size - 1)) == 0 ? size - 1 : -1) {}

    int operator()(double position) const
    {
        const double texels = position * m_size / kTileSize;
        // A spot far out on a crafted map, counted in texels, would not fit an int: its place
        // within its tile is worked out first.
        if (std::abs(texels) >= kLargestTexel) [[unlikely]] {
            const double tiles = position / kTileSize;
            return std::min(m_size - 1, int((tiles - std::floor(tiles)) * m_size));
        }
        const int texel = floorOf(texels);
        if (m_mask >= 0)
            return texel & m_mask;
        const int wrapped = texel % m_size;
        return wrapped < 0 ? wrapped + m_size : wrapped;
    }

private:
    int m_size;
    int m_mask;
};

// The floor's and the ceiling's texel of a spot, each from its own picture.
class SeparateTexels {
public:
    SeparateTexels(const Texture &floor, const Texture &ceiling)
        : m_floor(floor), m_ceiling(ceiling), m_floorX(floor.width()), m_floorY(floor.height()),
          m_ceilingX(ceiling.width()), m_ceilingY(ceiling.height())
    {
    }

    // The floor's texel in the low lane, the ceiling's in the next.
    __m128i at(Point spot) const
    {
        return _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(m_floor.texel(m_floorX(spot.x()), m_floorY(spot.y())))),
                                  _mm_cvtsi32_si128(int(m_ceiling.texel(m_ceilingX(spot.x()), m_ceilingY(spot.y())))));
    }

private:
    const Texture &m_floor;
    const Texture &m_ceiling;
    Wrap m_floorX;
    Wrap m_floorY;
    Wrap m_ceilingX;
    Wrap m_ceilingY;
};

// The same for pictures of one size, kept side by side: the two texels of a spot come in one read
// of the memory instead of two.
class PairedTexels {
public:
    PairedTexels(const Texture &floor, const Texture &ceiling)
        : m_width(floor.width()), m_x(floor.width()), m_y(floor.height()),
          m_pairs(std::size_t(floor.width()) * floor.height())
    {
        for (int y = 0; y < floor.height(); ++y)
            for (int x = 0; x < floor.width(); ++x)
                m_pairs[std::size_t(y) * m_width + x] = {floor.texel(x, y), ceiling.texel(x, y)};
    }

    __m128i at(Point spot) const
    {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(&m_pairs[std::size_t(m_y(spot.y())) * m_width + m_x(spot.x())]));
    }

private:
    int m_width;
    Wrap m_x;
    Wrap m_y;
    std::vector<std::array<pictures::Pixel, 2>> m_pairs;
};

template <typename Texels>
void drawRows(const World &world, const Camera &camera, const WallColumns &walls, const FramePixels &frame,
              const Texels &texels)
{
    // The eye is halfway up the walls, so the ceiling row as far above the horizon as a floor row
    // lies below it shows the same spot of the map.
    const bool blinking = BlinkingLightsOn(world);
    const Point leftRay = camera.columnRay(0);
    const Point rightRay = camera.columnRay(camera.width - 1);
    std::vector<const Shade *> lights(std::size_t(camera.width));
    std::vector<std::array<pictures::Pixel, 2>> pairs(std::size_t(camera.width));
    for (int row = int(camera.horizon); row < camera.height; ++row) {
        const double below = row - camera.horizon + 0.5;
        const double distance = kEyeHeight * camera.focal / below;
        const Point step = (rightRay - leftRay) * (distance / std::max(1, camera.width - 1));
        const double clearness = ClearnessAt(distance);
        Point spot = camera.position + leftRay * distance;
        pictures::Pixel *floorRow = frame.row(row);
        // The wall's edges round apart, so the ceiling may need one row more than its mirrored floor
        // row: each is tested against its own edge, and every row of the view gets painted.
        const int ceilingRowIndex = camera.height - 1 - row;
        pictures::Pixel *ceilingRow = frame.row(ceilingRowIndex);
        // First the texels and the light of the row's spots, then its pixels: nothing waits for a
        // texel as it is read, so the reads, which mostly miss the cache on the far rows, go on
        // side by side.
        for (int column = 0; column < camera.width; ++column, spot += step) {
            if (row < walls.bottom[column] && ceilingRowIndex >= walls.top[column])
                continue;
            lights[std::size_t(column)] = world.light.lightAt(spot, blinking);
            _mm_storel_epi64(reinterpret_cast<__m128i *>(&pairs[std::size_t(column)]), texels.at(spot));
        }
        const Shade *light = nullptr;
        TexelShade shade;
        for (int column = 0; column < camera.width; ++column) {
            const bool floorShows = row >= walls.bottom[column];
            const bool ceilingShows = ceilingRowIndex < walls.top[column];
            if (!floorShows && !ceilingShows)
                continue;
            // Neighbouring pixels mostly lie in one cell of the light.
            const Shade *here = lights[std::size_t(column)];
            if (here != light) {
                light = here;
                shade = TexelShade(Dimmed(*light, clearness));
            }
            const __m128i lit = shade.pair(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(&pairs[std::size_t(column)])));
            if (floorShows)
                floorRow[column] = pictures::Pixel(_mm_cvtsi128_si32(lit));
            if (ceilingShows)
                ceilingRow[column] = pictures::Pixel(_mm_cvtsi128_si32(_mm_srli_si128(lit, 4)));
        }
    }
}

} // namespace

void DrawFloorAndCeiling(const World &world, const Camera &camera, const WallColumns &walls, const FramePixels &frame)
{
    const Texture &floor = *world.floor;
    const Texture &ceiling = *world.ceiling;
    if (floor.width() == ceiling.width() && floor.height() == ceiling.height())
        drawRows(world, camera, walls, frame, PairedTexels(floor, ceiling));
    else
        drawRows(world, camera, walls, frame, SeparateTexels(floor, ceiling));
}

} // namespace vornik::engine
