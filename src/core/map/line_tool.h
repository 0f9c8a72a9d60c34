#pragma once

#include "core/map/shape_tool.h"

namespace vornik {

// "Линия": the selected object on the straight line of grid points from the press to the release.
class LineTool : public ShapeTool {
protected:
    std::optional<GridPoints> shape(QPoint from, QPoint to, QSize step, qint64 most) const override;
    QString stepName() const override;
};

} // namespace vornik
