#pragma once

#include <span>
#include <string_view>

namespace vornik::formats {

// One of the thirteen object kinds: its category line in the object tree, the kind word of its
// tags and templates, the editor window it opens, and that window's title prefix.
struct KindInfo {
    std::string_view category;
    std::string_view kind;
    std::string_view editorClass;
    std::string_view titlePrefix;
};

// The thirteen kinds in the order the object tree holds their categories.
std::span<const KindInfo> Kinds();

// The entry of a kind word, or nullptr for any other text.
const KindInfo *FindKind(std::string_view kind);

// Kind words, as the editors and the catalogue name them.
namespace kinds {
inline constexpr std::string_view kPlayer = "Игрок";
inline constexpr std::string_view kHealth = "Аптечка";
inline constexpr std::string_view kCard = "Доступ";
inline constexpr std::string_view kWeapon = "Оружие";
inline constexpr std::string_view kAmmo = "Патрон";
inline constexpr std::string_view kArmour = "Броня";
inline constexpr std::string_view kEnemy = "Враг";
inline constexpr std::string_view kWall = "Стена";
inline constexpr std::string_view kDoor = "Дверь";
inline constexpr std::string_view kLight = "Свет";
inline constexpr std::string_view kZone = "Зона";
inline constexpr std::string_view kVideo = "Видео";
inline constexpr std::string_view kAudio = "Аудио";
} // namespace kinds

} // namespace vornik::formats
