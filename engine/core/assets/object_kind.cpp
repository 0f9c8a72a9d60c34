#include "engine/core/assets/object_kind.h"

#include "core/catalogue/kinds.h"

#include <array>
#include <utility>

namespace vornik::engine {

namespace {

const std::array<std::pair<ObjectKind, QString>, 13> &KindWords()
{
    namespace k = kinds;
    static const std::array<std::pair<ObjectKind, QString>, 13> words = {{
        {ObjectKind::Player, k::kPlayer}, {ObjectKind::Health, k::kHealth}, {ObjectKind::Card, k::kCard},
        {ObjectKind::Weapon, k::kWeapon}, {ObjectKind::Ammo, k::kAmmo},     {ObjectKind::Armour, k::kArmour},
        {ObjectKind::Enemy, k::kEnemy},   {ObjectKind::Wall, k::kWall},     {ObjectKind::Door, k::kDoor},
        {ObjectKind::Light, k::kLight},   {ObjectKind::Zone, k::kZone},     {ObjectKind::Video, k::kVideo},
        {ObjectKind::Audio, k::kAudio},
    }};
    return words;
}

} // namespace

std::optional<ObjectKind> KindOfWord(const QString &kindWord)
{
    for (const auto &[kind, word] : KindWords())
        if (word == kindWord)
            return kind;
    return std::nullopt;
}

const QString &WordOfKind(ObjectKind kind)
{
    return KindWords().at(static_cast<std::size_t>(kind)).second;
}

} // namespace vornik::engine
