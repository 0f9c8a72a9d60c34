/*
 * Maps the kind words of map tags and settings tables to the ObjectKind values and back, through
 * one fixed table of thirteen pairs.
 */
#include "engine/core/assets/object_kind.h"

#include "engine/core/formats/kinds.h"

#include <array>
#include <utility>

namespace vornik::engine {

namespace {

const std::array<std::pair<ObjectKind, std::string_view>, 13> &KindWords()
{
    namespace k = formats::kinds;
    // The table is listed in the enum's order, because WordOfKind uses the enum value as its
    // index; reordering either one breaks that lookup.
    static constexpr std::array<std::pair<ObjectKind, std::string_view>, 13> words = {{
        {ObjectKind::Player, k::kPlayer}, {ObjectKind::Health, k::kHealth}, {ObjectKind::Card, k::kCard},
        {ObjectKind::Weapon, k::kWeapon}, {ObjectKind::Ammo, k::kAmmo},     {ObjectKind::Armour, k::kArmour},
        {ObjectKind::Enemy, k::kEnemy},   {ObjectKind::Wall, k::kWall},     {ObjectKind::Door, k::kDoor},
        {ObjectKind::Light, k::kLight},   {ObjectKind::Zone, k::kZone},     {ObjectKind::Video, k::kVideo},
        {ObjectKind::Audio, k::kAudio},
    }};
    return words;
}

} // namespace

std::optional<ObjectKind> KindOfWord(std::string_view kindWord)
{
    // The search is linear and needs an exact match; any text not in the table gives no kind.
    for (const auto &[kind, word] : KindWords())
        if (word == kindWord)
            return kind;
    return std::nullopt;
}

std::string_view WordOfKind(ObjectKind kind)
{
    // at() throws for a value outside the thirteen kinds.
    return KindWords().at(static_cast<std::size_t>(kind)).second;
}

} // namespace vornik::engine
