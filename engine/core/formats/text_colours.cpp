/*
 * Maps the colour index stored in the settings file to a list name and an ARGB colour. The two
 * arrays run in parallel, so name i stands for colour i.
 */
#include "engine/core/formats/text_colours.h"

#include <array>

namespace vornik::formats {

namespace {

constexpr std::array<std::string_view, 6> kNames = {"Белый", "Красный", "Малиновый", "Зеленый", "Синий", "Черный"};
constexpr std::array<Colour, 6> kColours = {0xffffffff, 0xffff0000, 0xffff00ff, 0xff008000, 0xff0000ff, 0xff000000};

} // namespace

std::span<const std::string_view> TextColourNames()
{
    return kNames;
}

Colour TextColour(int index)
{
    return index >= 0 && index < int(kColours.size()) ? kColours[index] : kColours[0];
}

} // namespace vornik::formats
