#pragma once

#include <string_view>

#include <optional>

namespace vornik::engine {

// The thirteen kinds, as the game tells them apart.
enum class ObjectKind { Player, Health, Card, Weapon, Ammo, Armour, Enemy, Wall, Door, Light, Zone, Video, Audio };

// The kind of a kind word of a tag; none for any other text.
std::optional<ObjectKind> KindOfWord(std::string_view kindWord);
// The kind word again, for the settings table of the kind.
std::string_view WordOfKind(ObjectKind kind);

} // namespace vornik::engine
