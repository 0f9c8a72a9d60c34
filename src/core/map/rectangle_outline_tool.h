#pragma once

#include "core/map/shape_tool.h"

namespace vornik {

// "Контур": the selected object on the border of that rectangle only, a room of walls in one drag.
class RectangleOutlineTool : public ShapeTool {
protected:
    std::optional<GridPoints> shape(QPoint from, QPoint to, QSize step, qint64 most) const override;
    QString stepName() const override;
};

} // namespace vornik
