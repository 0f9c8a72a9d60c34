#pragma once

#include <QString>

// Where the player's settings file keeps its values: the player editor writes them, the game engine
// reads them.
namespace vornik::player_keys {

// Health and armour at the start.
inline const QString kSection = QStringLiteral("dan");
inline const QString kHealth = QStringLiteral("zdo");
inline const QString kArmour = QStringLiteral("bro");

// The nine use flags, under the keys "1" .. "9".
inline const QString kWeaponFlags = QStringLiteral("Weapon");
// "Weapon" + N: weapon N's damage, largest number of rounds and pause between shots.
QString weaponSection(int weapon);
inline const QString kDamage = QStringLiteral("Health");
inline const QString kRounds = QStringLiteral("Max");
inline const QString kPause = QStringLiteral("Timer");

// The colour index of each screen icon's number, "color1" .. "color5": health, ammunition, access,
// crosshair, armour.
inline const QString kColours = QStringLiteral("font");
QString colourKey(int icon);

} // namespace vornik::player_keys
