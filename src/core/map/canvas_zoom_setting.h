#pragma once

#include "core/map/view_transform.h"

#include <QString>

namespace vornik {

// The canvas's zoom is remembered per project, in the project settings file beside the keys the
// game reads (which never looks at this one).
// The zoom last remembered for the project; 1:1 when none was, or the text is no zoom.
ViewTransform ReadCanvasZoom(const QString &projectFolder);
// Throws "Unable to write to ..." when the system refuses the write.
void WriteCanvasZoom(const QString &projectFolder, const ViewTransform &zoom);

} // namespace vornik
