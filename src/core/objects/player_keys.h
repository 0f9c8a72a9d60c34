#pragma once

#include "engine/core/formats/player_keys.h"

#include <QString>

// Where the player's settings file keeps its values, as the editor's texts.
namespace vornik::player_keys {

// Health and armour at the start.
inline const QString kSection = QString::fromUtf8(formats::player_keys::kSection);
inline const QString kHealth = QString::fromUtf8(formats::player_keys::kHealth);
inline const QString kArmour = QString::fromUtf8(formats::player_keys::kArmour);

// The nine use flags, under the keys "1" .. "9".
inline const QString kWeaponFlags = QString::fromUtf8(formats::player_keys::kWeaponFlags);
// "Weapon" + N: weapon N's damage, largest number of rounds and pause between shots.
QString weaponSection(int weapon);
inline const QString kDamage = QString::fromUtf8(formats::player_keys::kDamage);
inline const QString kRounds = QString::fromUtf8(formats::player_keys::kRounds);
inline const QString kPause = QString::fromUtf8(formats::player_keys::kPause);

// The colour index of each screen icon's number, "color1" .. "color5": health, ammunition, access,
// crosshair, armour.
inline const QString kColours = QString::fromUtf8(formats::player_keys::kColours);
QString colourKey(int icon);

} // namespace vornik::player_keys
