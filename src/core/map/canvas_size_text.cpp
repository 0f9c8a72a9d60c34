#include "core/map/canvas_size_text.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/text/integer_text.h"

namespace vornik {

QSize CanvasSizeOf(const QString &widthText, const QString &heightText)
{
    // The width is looked at first, so a message names it when both are wrong.
    const int width = ParseInteger(widthText);
    const QSize size(width, ParseInteger(heightText));
    if (size.width() < 1 || size.height() < 1)
        throw VornikError(messages::canvasSizeBelowOne(size.width(), size.height()));
    return size;
}

} // namespace vornik
