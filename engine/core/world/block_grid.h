#pragma once

#include "engine/core/world/block.h"
#include "engine/core/world/geometry.h"

#include <vector>

namespace vornik::engine {

// Where a ray met a block, and where on the face it met it.
struct RayHit {
    bool hit = false;
    // In lengths of the ray's direction as given: with a view column's direction that is the
    // distance from the eye's plane, so walls do not bulge. Without a hit, how far the ray went.
    double distance = 0;
    int block = -1;
    // From the face's left end as the viewer sees it, in world units.
    double along = 0;
    bool verticalFace = false;   // a face along the y axis
};

// The level's blocks sorted into square cells, so that a ray or a body only looks at the blocks
// near it. The grid keeps indices into the block list it was made from.
class BlockGrid {
public:
    BlockGrid() = default;
    BlockGrid(const std::vector<Block> &blocks, const Box &bounds);

    // The first solid block the ray from the origin meets within the distance. A block that holds
    // the origin is seen out of, not hit.
    RayHit cast(const std::vector<Block> &blocks, Point origin, Point direction, double maxDistance) const;
    // Whether a solid block overlaps the box (touching is not overlapping).
    bool overlapsSolid(const std::vector<Block> &blocks, const Box &box) const;

private:
    int column(double x) const;
    int row(double y) const;
    const int *cellBegin(int column, int row) const;
    const int *cellEnd(int column, int row) const;

    Box m_bounds;
    double m_cell = 0;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<int> m_cellStart;   // per cell, its first entry in m_entries; one more at the end
    std::vector<int> m_entries;     // block indices, cell after cell
};

} // namespace vornik::engine
