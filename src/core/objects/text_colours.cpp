/*
 * Gives the player editor's colour names as QStrings, converted once, and the colour of each index
 * as a QColor.
 */
#include "core/objects/text_colours.h"

#include "core/text/formats_bridge.h"
#include "engine/core/formats/text_colours.h"

namespace vornik {

const QStringList &TextColourNames()
{
    static const QStringList names = TextsOfUtf8(formats::TextColourNames());
    return names;
}

QColor TextColour(int index)
{
    // The formats layer's value is taken as a QRgb, alpha included.
    return QColor::fromRgba(formats::TextColour(index));
}

} // namespace vornik
