/*
 * Turns a door's slide ticks into world units along its sliding side, then trims its doorway box
 * by that much from the right or the bottom edge.
 */
#include "engine/core/world/block.h"

namespace vornik::engine {

double Block::slidDistance() const
{
    const double share = double(slidTicks) / kDoorSlideTicks;
    return share * (slidesAlongX ? area.width() : area.height());
}

Box Block::standing() const
{
    if (slidTicks == 0)
        return area;
    const double left = slidDistance();
    return slidesAlongX ? Box(area.left(), area.top(), area.width() - left, area.height())
                        : Box(area.left(), area.top(), area.width(), area.height() - left);
}

} // namespace vornik::engine
