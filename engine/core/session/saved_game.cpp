/*
 * Writes a SavedGame to an INI file in the project folder and reads it back, all under one
 * section. Every weapon has an owned and a rounds key named by its number. ReadSavedGame fills any
 * missing key with 0, so IsPlayableStock is the check that the values read make a stock the game
 * could use.
 */
#include "engine/core/session/saved_game.h"

#include "engine/core/formats/ini_file.h"
#include "engine/core/formats/names.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/formats/paths.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace vornik::engine {

namespace {

namespace names = formats::names;

constexpr std::string_view kSection = "igra";
constexpr std::string_view kMapKey = "karta";
constexpr std::string_view kHealthKey = "zdo";
constexpr std::string_view kArmourKey = "bro";
constexpr std::string_view kWeaponKey = "oruzhie";

std::string ownedKey(int weapon)
{
    // Weapon 3's owned flag is stored as "est3".
    return "est" + std::to_string(weapon);
}

std::string roundsKey(int weapon)
{
    // Weapon 3's rounds are stored as "patroni3".
    return "patroni" + std::to_string(weapon);
}

formats::IniFile savedFile(const std::string &projectFolder)
{
    return formats::IniFile(formats::PathFromUtf8(formats::JoinPath(projectFolder, names::kSavedGame)));
}

} // namespace

void WriteSavedGame(const std::string &projectFolder, const SavedGame &game)
{
    const formats::IniFile file = savedFile(projectFolder);
    file.writeString(kSection, kMapKey, game.map);
    file.writeInteger(kSection, kHealthKey, game.stock.health);
    file.writeInteger(kSection, kArmourKey, game.stock.armour);
    file.writeInteger(kSection, kWeaponKey, game.stock.weapon);
    for (int number = 1; number <= names::kWeaponCount; ++number) {
        // Owned is written as 1 or 0, and reading counts only 1 as owned, so any other value in an
        // edited file means not carried.
        file.writeInteger(kSection, ownedKey(number), game.stock.owns(number) ? 1 : 0);
        file.writeInteger(kSection, roundsKey(number), game.stock.roundsOf(number));
    }
}

std::optional<SavedGame> ReadSavedGame(const std::string &projectFolder)
{
    const formats::IniFile file = savedFile(projectFolder);
    // Only the file's presence decides; a file missing keys still gives a game, with health 0,
    // which IsPlayableStock rejects.
    if (!std::filesystem::exists(file.file()))
        return std::nullopt;
    SavedGame game;
    game.map = file.readString(kSection, kMapKey, {});
    game.stock.health = file.readInteger(kSection, kHealthKey, 0);
    game.stock.armour = file.readInteger(kSection, kArmourKey, 0);
    game.stock.weapon = file.readInteger(kSection, kWeaponKey, 0);
    for (int number = 1; number <= names::kWeaponCount; ++number) {
        // Weapon numbers start at 1 while the owned array starts at 0.
        game.stock.owned.at(std::size_t(number - 1)) = file.readInteger(kSection, ownedKey(number), 0) == 1;
        game.stock.roundsOf(number) = file.readInteger(kSection, roundsKey(number), 0);
    }
    return game;
}

bool IsPlayableStock(const PlayerStock &stock)
{
    // Weapon 0 means none in use; any other must be in 1 to kWeaponCount and carried.
    const bool weaponFits = stock.weapon == 0 || (stock.weapon >= 1 && stock.weapon <= names::kWeaponCount
                                                  && stock.owns(stock.weapon));
    // Health must be above zero, while armour and rounds may be zero.
    return stock.health > 0 && stock.armour >= 0 && weaponFits
           && std::all_of(stock.rounds.begin(), stock.rounds.end(), [](int rounds) { return rounds >= 0; });
}

} // namespace vornik::engine
