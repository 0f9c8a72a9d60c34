#include "core/objects/text_colours.h"

#include "engine/core/formats/text_colours.h"

namespace vornik {

const QStringList &TextColourNames()
{
    static const QStringList names = [] {
        QStringList converted;
        for (const std::string_view name : formats::TextColourNames())
            converted << QString::fromUtf8(name);
        return converted;
    }();
    return names;
}

QColor TextColour(int index)
{
    return QColor::fromRgba(formats::TextColour(index));
}

} // namespace vornik
