/*
 * Keeps the thirteen kinds in one table that is built at compile time, and finds a kind's entry by
 * scanning that table in order. The spans and pointers it hands out point into the static table,
 * so they stay valid for the whole run.
 */
#include "engine/core/formats/kinds.h"

#include <array>

namespace vornik::formats {

std::span<const KindInfo> Kinds()
{
    // The table is a static constexpr local, so it is built once at compile time and its string
    // views refer to literals.
    static constexpr std::array<KindInfo, 13> table = {{
        {"Игроки", kinds::kPlayer, "TP_Player", "Настройка игрока: "},
        {"Аптечки", kinds::kHealth, "TP_Health", "Настройка аптечки: "},
        {"Карты доступа", kinds::kCard, "TP_Karta", "Настройка карты доступа: "},
        {"Оружие", kinds::kWeapon, "TP_Weapon", "Настройка оружия: "},
        {"Патроны", kinds::kAmmo, "TP_Patron", "Настройка патрона: "},
        {"Броня", kinds::kArmour, "TP_Brona", "Настройка брони: "},
        {"Враги", kinds::kEnemy, "TP_Vrag", "Настройка врага: "},
        {"Стены", kinds::kWall, "TP_Wall", "Настройка стены: "},
        {"Двери", kinds::kDoor, "TP_Door", "Настройка двери: "},
        {"Освещение", kinds::kLight, "TP_Light", "Настройка света: "},
        {"Зоны", kinds::kZone, "TP_Zone", "Настройка зоны: "},
        {"Видео", kinds::kVideo, "TP_Video", "Настройка видео: "},
        {"Аудио", kinds::kAudio, "TP_Audio", "Настройка аудио: "},
    }};
    return table;
}

const KindInfo *FindKind(std::string_view kind)
{
    for (const KindInfo &info : Kinds()) {
        // Only the kind word is compared, byte for byte; a category or editor class text never
        // matches. With thirteen entries, a linear scan is enough.
        if (info.kind == kind)
            return &info;
    }
    return nullptr;
}

} // namespace vornik::formats
