#pragma once

#include "engine/core/pictures/picture.h"
#include "engine/core/world/geometry.h"

#include "core/project/names.h"

#include <QColor>
#include <QString>

#include <array>

namespace vornik::engine {

class ProblemLog;

struct WeaponSetup {
    bool used = false;        // "Использовать это оружие": the weapon exists in this game
    int damage = 0;
    int maxRounds = 0;
    int pauseTicks = 0;       // between two shots
    pictures::Picture idle;   // the full-screen pictures, drawn over the view
    pictures::Picture firing;
    QString sound;            // its shot; empty without one
    // Where either picture is not transparent, in shares of the screen: the numbers keep clear of it.
    Box covers;
};

// The numbers and pictures beside the screen icons, in the order of their colour keys.
enum class ScreenIcon { Health, Ammo, Card, Crosshair, Armour };
inline constexpr int kScreenIconCount = 5;

struct ScreenIconSetup {
    pictures::Picture picture;   // its transparent colour already cleared
    QColor colour;            // of the number beside it
};

// Everything the player's object folder says about the player.
struct PlayerSetup {
    int health = 0;
    int armour = 0;
    Size footprint;
    std::array<WeaponSetup, names::kWeaponCount> weapons;
    std::array<ScreenIconSetup, kScreenIconCount> icons;
    pictures::Picture damageOverlay;
    QString walkSound;
    QString damageSound;

    const WeaponSetup &weapon(int number) const { return weapons.at(number - 1); }
    const ScreenIconSetup &icon(ScreenIcon which) const { return icons.at(static_cast<int>(which)); }
};

// Reads the player's object folder; what is missing is reported and takes a default. Only the
// weapons in use have their pictures read.
PlayerSetup LoadPlayerSetup(const QString &projectFolder, const QString &playerName, ProblemLog &problems);
// A player for a map that has none: the numbers of a new player object, no pictures, no weapon.
PlayerSetup FallbackPlayerSetup();

} // namespace vornik::engine
