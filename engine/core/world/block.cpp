#include "engine/core/world/block.h"

namespace vornik::engine {

double Block::slidDistance() const
{
    const double share = double(slidTicks) / kDoorSlideTicks;
    return share * (slidesAlongX ? area.width() : area.height());
}

QRectF Block::standing() const
{
    if (slidTicks == 0)
        return area;
    const double left = slidDistance();
    return slidesAlongX ? QRectF(area.left(), area.top(), area.width() - left, area.height())
                        : QRectF(area.left(), area.top(), area.width(), area.height() - left);
}

} // namespace vornik::engine
