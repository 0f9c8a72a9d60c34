#include "engine/core/session/saved_game.h"

#include "core/ini/ini_file.h"
#include "core/project/paths.h"

#include <QFileInfo>

#include <algorithm>

namespace vornik::engine {

namespace {

const QString kSection = QStringLiteral("igra");
const QString kMapKey = QStringLiteral("karta");
const QString kHealthKey = QStringLiteral("zdo");
const QString kArmourKey = QStringLiteral("bro");
const QString kWeaponKey = QStringLiteral("oruzhie");

QString ownedKey(int weapon)
{
    return QStringLiteral("est%1").arg(weapon);
}

QString roundsKey(int weapon)
{
    return QStringLiteral("patroni%1").arg(weapon);
}

IniFile savedFile(const QString &projectFolder)
{
    return IniFile(JoinPath(projectFolder, names::kSavedGame));
}

} // namespace

void WriteSavedGame(const QString &projectFolder, const SavedGame &game)
{
    const IniFile file = savedFile(projectFolder);
    file.writeString(kSection, kMapKey, game.map);
    file.writeInteger(kSection, kHealthKey, game.stock.health);
    file.writeInteger(kSection, kArmourKey, game.stock.armour);
    file.writeInteger(kSection, kWeaponKey, game.stock.weapon);
    for (int number = 1; number <= names::kWeaponCount; ++number) {
        file.writeInteger(kSection, ownedKey(number), game.stock.owns(number) ? 1 : 0);
        file.writeInteger(kSection, roundsKey(number), game.stock.roundsOf(number));
    }
}

std::optional<SavedGame> ReadSavedGame(const QString &projectFolder)
{
    const IniFile file = savedFile(projectFolder);
    if (!QFileInfo::exists(file.path()))
        return std::nullopt;
    SavedGame game;
    game.map = file.readString(kSection, kMapKey, QString());
    game.stock.health = file.readInteger(kSection, kHealthKey, 0);
    game.stock.armour = file.readInteger(kSection, kArmourKey, 0);
    game.stock.weapon = file.readInteger(kSection, kWeaponKey, 0);
    for (int number = 1; number <= names::kWeaponCount; ++number) {
        game.stock.owned.at(number - 1) = file.readInteger(kSection, ownedKey(number), 0) == 1;
        game.stock.roundsOf(number) = file.readInteger(kSection, roundsKey(number), 0);
    }
    return game;
}

bool IsPlayableStock(const PlayerStock &stock)
{
    const bool weaponFits = stock.weapon == 0 || (stock.weapon >= 1 && stock.weapon <= names::kWeaponCount
                                                  && stock.owns(stock.weapon));
    return stock.health > 0 && stock.armour >= 0 && weaponFits
           && std::all_of(stock.rounds.begin(), stock.rounds.end(), [](int rounds) { return rounds >= 0; });
}

} // namespace vornik::engine
