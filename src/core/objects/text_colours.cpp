#include "core/objects/text_colours.h"

#include <array>

namespace vornik {

namespace {

const std::array<QColor, 6> kColours = {QColor(255, 255, 255), QColor(255, 0, 0), QColor(255, 0, 255),
                                        QColor(0, 128, 0),     QColor(0, 0, 255),  QColor(0, 0, 0)};

} // namespace

const QStringList &TextColourNames()
{
    static const QStringList names = {QStringLiteral("Белый"),   QStringLiteral("Красный"), QStringLiteral("Малиновый"),
                                      QStringLiteral("Зеленый"), QStringLiteral("Синий"),   QStringLiteral("Черный")};
    return names;
}

QColor TextColour(int index)
{
    return index >= 0 && index < int(kColours.size()) ? kColours[index] : kColours[0];
}

} // namespace vornik
