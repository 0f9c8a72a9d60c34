#include "core/objects/player_keys.h"

namespace vornik::player_keys {

QString weaponSection(int weapon)
{
    return kWeaponFlags + QString::number(weapon);
}

QString colourKey(int icon)
{
    return QStringLiteral("color") + QString::number(icon);
}

} // namespace vornik::player_keys
