/*
 * Builds, once, a table from each kind word to the setting fields of its editor, in the order
 * setting_index numbers them, and hands out views of it. Pickup values live in section "hel" and
 * game actions in kActionSection. The list entries are either numbered or written out.
 */
#include "engine/core/formats/kind_settings.h"

#include "engine/core/formats/kinds.h"

#include <map>
#include <string>
#include <vector>

namespace vornik::formats {

namespace {

constexpr std::string_view kPickupSection = "hel";
// The card's level: written to "par"; files that kept it under "pro" are still read.
constexpr std::string_view kCardSection = "par";
constexpr std::string_view kCardOldSection = "pro";
constexpr int kLevelCount = 9;

// Numbered("Уровень", 3) gives "Уровень 1", "Уровень 2", "Уровень 3".
std::vector<std::string> Numbered(std::string_view word, int count)
{
    std::vector<std::string> entries;
    for (int n = 1; n <= count; ++n)
        entries.push_back(std::string(word) + ' ' + std::to_string(n));
    return entries;
}

std::vector<std::string> Levels() { return Numbered("Уровень", kLevelCount); }
std::vector<std::string> Weapons() { return Numbered("Оружие", kLevelCount); }

std::vector<std::string> withNone(std::string none, std::vector<std::string> entries)
{
    // The extra entry goes first, so for the door index 0 means no card and index n means "Уровень
    // n", as kDoorLevel expects.
    entries.insert(entries.begin(), std::move(none));
    return entries;
}

SettingField CardLevel()
{
    SettingField field = ListSetting("Уровень доступа:", kCardSection, "uro", Levels());
    field.fallbackSection = std::string(kCardOldSection);
    return field;
}

// When a video or audio object starts playing.
SettingField PlayTrigger()
{
    // The order of these entries fixes the stored index that kMediaTrigger reads, so reordering
    // them changes what saved files mean.
    return ListSetting("", kActionSection, "1",
                       {"Проиграть при столкновении с врагом",
                        "Проиграть при столкновении с игроком",
                        "Сразу начать проигрывание"});
}

std::map<std::string_view, std::vector<SettingField>> MakeTables()
{
    namespace k = kinds;
    // The order in each vector is the index the game reads. For the enemy, health is 0, fire rate
    // 1 and damage 2, matching setting_index.
    return {
        {k::kHealth, {TextSetting("Здоровье прибавляет на", kPickupSection, "zdo", "100")}},
        {k::kCard, {CardLevel()}},
        {k::kWeapon, {ListSetting("Номер оружия (1-9):", kPickupSection, "zdo", Weapons())}},
        {k::kAmmo,
         {ListSetting("Для оружия номер (1-9):", kPickupSection, "zdo", Weapons()),
          TextSetting("Добавляет патронов:", kPickupSection, "bro", "32")}},
        {k::kArmour, {TextSetting("Броню прибавляет на:", kPickupSection, "bro", "100")}},
        {k::kEnemy,
         {TextSetting("Здоровье", kPickupSection, "zdo", "100"),
          TextSetting("Частота стрельбы:", kPickupSection, "bro", "30"),
          TextSetting("Наносимы урон игроку:", kPickupSection, "yro", "10")}},
        {k::kDoor,
         {ListSetting("Уровень карты доступа", kPickupSection, "zdo",
                      withNone("Без карты доступа", Levels()))}},
        {k::kLight,
         {TextSetting("Высота:", kPickupSection, "zdo", "200"),
          TextSetting("Яркость:", kPickupSection, "bro", "500"),
          CheckSetting("Постоянно мигать", kPickupSection, "ch"),
          ListSetting("Цвет:", kPickupSection, "col",
                      {"Белый", "Красный", "Малиновый",
                       "Зеленый", "Оранжевый", "Синий"},
                      std::nullopt)}},
        {k::kZone,
         {ListSetting("", kActionSection, "1",
                      {"Следующая карта", "Игра пройдена"})}},
        {k::kVideo, {PlayTrigger()}},
        {k::kAudio,
         {PlayTrigger(),
          ListSetting("", kActionSection, "2",
                      {"Проиграть 1 раз", "Проигрывать постоянно"})}},
    };
}

} // namespace

std::span<const SettingField> KindSettings(std::string_view kind)
{
    // The table is built on the first call only. The returned span points into this static map, so
    // it stays valid for the rest of the program.
    static const std::map<std::string_view, std::vector<SettingField>> tables = MakeTables();
    const auto found = tables.find(kind);
    // An unknown kind, the wall included, gives an empty span.
    if (found == tables.end())
        return {};
    return found->second;
}

} // namespace vornik::formats
