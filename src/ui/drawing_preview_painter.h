#pragma once

class QPainter;
class QRect;

namespace vornik {

struct DrawingPreview;

// How opaque a preview of copies not yet placed is drawn: light enough to tell it from the copies
// already there, and to see them through it.
inline constexpr double kPreviewOpacity = 0.5;

// Paints the copies a drawing tool's drag would make, see-through, those inside the area only;
// a copy whose icon is missing shows as the frame of its grid cell.
void PaintDrawingPreview(QPainter &painter, const DrawingPreview &preview, const QRect &area);

} // namespace vornik
