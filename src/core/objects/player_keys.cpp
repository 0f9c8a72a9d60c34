/*
 * Converts the formats layer's numbered player keys to QString for the editor.
 */
#include "core/objects/player_keys.h"

namespace vornik::player_keys {

QString weaponSection(int weapon)
{
    return QString::fromStdString(formats::player_keys::weaponSection(weapon));
}

QString colourKey(int icon)
{
    return QString::fromStdString(formats::player_keys::colourKey(icon));
}

} // namespace vornik::player_keys
