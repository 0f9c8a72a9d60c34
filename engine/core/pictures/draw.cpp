#include "engine/core/pictures/draw.h"

#include "engine/core/pictures/blend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vornik::pictures {

namespace {

constexpr int kWeightBits = 12;
constexpr int kWholeWeight = 1 << kWeightBits;

// The columns (or rows) of the area inside the target: [first, end).
struct Span {
    int first = 0, end = 0;
};

Span Visible(int start, int length, int targetLength)
{
    const std::int64_t first = std::max<std::int64_t>(start, 0);
    const std::int64_t end = std::min<std::int64_t>(std::int64_t(start) + length, targetLength);
    return first < end ? Span{int(first), int(end)} : Span{};
}

struct Tap {
    int index = 0;
    int weight = 0;     // in 1/kWholeWeight
};

// The source pixel under the middle of each pixel of one axis of the area, for the pixels `from`
// to `to` of an area `areaLength` long.
std::vector<int> NearestIndices(int sourceLength, int areaLength, int from, int to)
{
    std::vector<int> indices;
    indices.reserve(std::size_t(to - from));
    for (int i = from; i < to; ++i)
        indices.push_back(int((2 * std::int64_t(i) + 1) * sourceLength / (2 * std::int64_t(areaLength))));
    return indices;
}

// The source pixels each pixel of one axis of the area takes when smoothed, and their shares,
// which add up to kWholeWeight; one list a pixel, for the pixels `from` to `to` of an area
// `areaLength` long.
std::vector<std::vector<Tap>> SmoothTaps(int sourceLength, int areaLength, int from, int to)
{
    std::vector<std::vector<Tap>> taps;
    taps.reserve(std::size_t(to - from));
    const double scale = double(sourceLength) / areaLength;
    for (int i = from; i < to; ++i) {
        std::vector<Tap> pixel;
        if (sourceLength <= areaLength) {
            const double at = (i + 0.5) * scale - 0.5;
            const double below = std::floor(at);
            const int weight = int(std::lround((at - below) * kWholeWeight));
            const int index = int(below);
            pixel.push_back({std::clamp(index, 0, sourceLength - 1), kWholeWeight - weight});
            pixel.push_back({std::clamp(index + 1, 0, sourceLength - 1), weight});
        } else {
            const double start = i * scale;
            const double end = (i + 1) * scale;
            int given = 0;
            for (int j = int(start); j < sourceLength && j < end; ++j) {
                const double covered = std::min<double>(end, j + 1) - std::max<double>(start, j);
                const int weight = int(std::lround(covered / scale * kWholeWeight));
                pixel.push_back({j, weight});
                given += weight;
            }
            // Rounding leaves the shares a little off their sum: the last one takes it up.
            pixel.back().weight += kWholeWeight - given;
        }
        taps.push_back(std::move(pixel));
    }
    return taps;
}

// The source pixels a pixel takes, averaged by their alpha so that transparent ones lend no colour.
Pixel Sample(const Picture &source, const std::vector<Tap> &columns, const std::vector<Tap> &rows)
{
    std::int64_t alpha = 0, red = 0, green = 0, blue = 0;
    for (const Tap &row : rows) {
        const Pixel *line = source.row(row.index);
        for (const Tap &column : columns) {
            const Pixel pixel = line[column.index];
            const std::int64_t share = std::int64_t(row.weight) * column.weight * AlphaOf(pixel);
            alpha += share;
            red += share * RedOf(pixel);
            green += share * GreenOf(pixel);
            blue += share * BlueOf(pixel);
        }
    }
    if (alpha == 0)
        return kTransparent;
    // A share rounded below zero could carry a channel a level past its range.
    const auto level = [](std::int64_t value) { return int(std::clamp<std::int64_t>(value, 0, 255)); };
    const auto colour = [&](std::int64_t sum) { return level((sum + alpha / 2) / alpha); };
    const std::int64_t whole = std::int64_t(kWholeWeight) * kWholeWeight;
    return Rgb(colour(red), colour(green), colour(blue), level((alpha + whole / 2) / whole));
}

} // namespace

void Fill(Picture &target, Rect area, Pixel colour)
{
    const Span columns = Visible(area.x, area.width, target.width);
    const Span rows = Visible(area.y, area.height, target.height);
    for (int y = rows.first; y < rows.end; ++y) {
        Pixel *line = target.row(y);
        for (int x = columns.first; x < columns.end; ++x)
            line[x] = Blend(line[x], colour, 255);
    }
}

void DrawPicture(Picture &target, Rect area, const Picture &source, Scaling scaling, double opacity)
{
    const int coverage = int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    const Span columns = Visible(area.x, area.width, target.width);
    const Span rows = Visible(area.y, area.height, target.height);
    if (source.isNull() || coverage == 0 || columns.first == columns.end || rows.first == rows.end)
        return;
    if (scaling == Scaling::Nearest) {
        // The game draws a full-screen weapon this way every frame: the lookups are made once, and
        // the pixels that do not show (most of such a picture) are passed over, two at a time.
        const auto sourceColumns = NearestIndices(source.width, area.width, columns.first - area.x, columns.end - area.x);
        const auto sourceRows = NearestIndices(source.height, area.height, rows.first - area.y, rows.end - area.y);
        for (int y = rows.first; y < rows.end; ++y) {
            const Pixel *from = source.row(sourceRows[std::size_t(y - rows.first)]);
            Pixel *line = target.row(y) + columns.first;
            std::size_t column = 0;
            // Two pixels at a time where the frame beneath is opaque, whatever the opacity: a
            // see-through picture laid whole, as the damage picture is after a hit, blends every
            // pixel it covers too.
            for (; column + 1 < sourceColumns.size(); column += 2, line += 2) {
                const Pixel first = from[sourceColumns[column]];
                const Pixel second = from[sourceColumns[column + 1]];
                if (AlphaOf(first | second) == 0)
                    continue;
                if (AlphaOf(line[0] & line[1]) != 255)
                    break;
                const __m128i over = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(first)), _mm_cvtsi32_si128(int(second)));
                const __m128i under = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(line));
                _mm_storel_epi64(reinterpret_cast<__m128i *>(line), BlendPairOntoOpaque(under, over, coverage));
            }
            for (; column < sourceColumns.size(); ++column, ++line) {
                const Pixel pixel = from[sourceColumns[column]];
                if (AlphaOf(pixel) != 0)
                    *line = Blend(*line, pixel, coverage);
            }
        }
        return;
    }
    const auto columnTaps = SmoothTaps(source.width, area.width, columns.first - area.x, columns.end - area.x);
    const auto rowTaps = SmoothTaps(source.height, area.height, rows.first - area.y, rows.end - area.y);
    for (int y = rows.first; y < rows.end; ++y) {
        Pixel *line = target.row(y);
        const std::vector<Tap> &rowTap = rowTaps[std::size_t(y - rows.first)];
        for (int x = columns.first; x < columns.end; ++x) {
            const std::vector<Tap> &columnTap = columnTaps[std::size_t(x - columns.first)];
            line[x] = Blend(line[x], Sample(source, columnTap, rowTap), coverage);
        }
    }
}

} // namespace vornik::pictures
