#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vornik::formats {

// A colour as 0xAARRGGBB, the game's pixel form.
using Colour = std::uint32_t;

// The colours of the player's screen numbers, by the index the settings file stores: the entries
// of the player editor's colour lists, and the colour each stands for.
std::span<const std::string_view> TextColourNames();
// An index outside the list gives the first colour, white.
Colour TextColour(int index);

} // namespace vornik::formats
