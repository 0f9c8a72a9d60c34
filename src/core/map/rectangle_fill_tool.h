#pragma once

#include "core/map/shape_tool.h"

namespace vornik {

// "Прямоугольник": the selected object on every grid point of the rectangle between the press and the release.
class RectangleFillTool : public ShapeTool {
protected:
    std::optional<GridPoints> shape(QPoint from, QPoint to, QSize step, qint64 most) const override;
    QString stepName() const override;
};

} // namespace vornik
