/*
 * Loads the player's setup from the player's object folder: starting health and armour, footprint,
 * weapons 1 to kWeaponCount, screen icons with their text colours, the damage overlay and the
 * player's sounds. Each weapon is read only when its flag is set, and the screen share of its
 * pictures is measured so the game knows what part of the screen it covers. FallbackPlayerSetup
 * gives a setup built without any files.
 */
#include "engine/core/assets/player_setup.h"

#include "engine/core/assets/settings_reader.h"
#include "engine/core/assets/texture.h"
#include "engine/core/assets/toolkit_picture.h"
#include "engine/core/world/units.h"

#include "core/map/transparent_icon.h"
#include "core/media/sound_files.h"
#include "core/objects/player_keys.h"
#include "core/objects/text_colours.h"
#include "core/project/paths.h"

#include <algorithm>

namespace vornik::engine {

namespace {

// The health used when the settings give none, and by the fallback setup.
constexpr int kStartHealth = 100;
// The picture numbers of a weapon's idle and firing pictures in their file names.
constexpr int kIdlePicture = 1;
constexpr int kFiringPicture = 2;

// The screen icon files, in the order of the colour keys.
const std::array<QString, kScreenIconCount> &ScreenIconFiles()
{
    // The order must match the colour keys: the icon at index i takes colour key i + 1.
    static const std::array<QString, kScreenIconCount> files = {names::kPlayerHealthIcon, names::kPlayerAmmoIcon,
                                                                names::kPlayerCardIcon, names::kPlayerCrosshairIcon,
                                                                names::kPlayerArmourIcon};
    return files;
}

// The box round the picture's pixels that are not wholly transparent, in shares of its size.
Box opaqueShare(const pictures::Picture &pixels)
{
    // A null picture gives an empty box; so does one whose pixels are all transparent.
    if (pixels.isNull())
        return {};
    int left = pixels.width;
    int right = -1;
    int top = pixels.height;
    int bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        const pictures::Pixel *row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            if (pictures::AlphaOf(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows are walked downward, so the last row with an opaque pixel is the bottom.
            bottom = y;
        }
    }
    if (right < 0)
        return {};
    // Width and height count the end pixels inclusively. Example: a 100 by 50 picture opaque for x
    // 10..29 and y 5..14 gives Box(0.1, 0.1, 0.2, 0.2).
    return Box(double(left) / pixels.width, double(top) / pixels.height, double(right + 1 - left) / pixels.width,
               double(bottom + 1 - top) / pixels.height);
}

WeaponSetup readWeapon(const QString &folder, const SettingsReader &settings, int number, ProblemLog &problems)
{
    namespace k = player_keys;
    WeaponSetup weapon;
    // Only a flag of exactly 1 marks the weapon as used; an unused weapon keeps its defaults and
    // loads no files.
    weapon.used = settings.number(k::kWeaponFlags, QString::number(number), 0) == 1;
    if (!weapon.used)
        return weapon;
    const QString section = k::weaponSection(number);
    weapon.damage = settings.number(section, k::kDamage, 0);
    weapon.maxRounds = settings.number(section, k::kRounds, 0);
    weapon.pauseTicks = settings.number(section, k::kPause, 0);
    weapon.idle = LoadPicture(JoinPath(folder, names::weaponPicture(number, kIdlePicture)), problems);
    weapon.firing = LoadPicture(JoinPath(folder, names::weaponPicture(number, kFiringPicture)), problems);
    weapon.sound = FindSoundFile(JoinPath(folder, names::weaponSound(number)));
    // The covered box is the union of both pictures, so it holds the weapon whether it is idle or
    // firing.
    weapon.covers = opaqueShare(weapon.idle).united(opaqueShare(weapon.firing));
    return weapon;
}

} // namespace

PlayerSetup LoadPlayerSetup(const QString &projectFolder, const QString &playerName, ProblemLog &problems)
{
    namespace k = player_keys;
    const QString folder = ObjectFolderPath(projectFolder, playerName);
    const SettingsReader settings(JoinPath(folder, names::kObjectSettings), problems);
    PlayerSetup player;
    player.health = settings.number(k::kSection, k::kHealth, kStartHealth);
    player.armour = settings.number(k::kSection, k::kArmour, 0);
    player.footprint = settings.footprint();
    for (int number = 1; number <= names::kWeaponCount; ++number)
        player.weapons[number - 1] = readWeapon(folder, settings, number, problems);
    for (int i = 0; i < kScreenIconCount; ++i) {
        // Each icon is loaded as an image, made transparent and then turned into a picture.
        player.icons[i].picture = PictureOfImage(TransparentIcon(LoadImage(JoinPath(folder, ScreenIconFiles()[i]), problems)));
        player.icons[i].colour = TextColour(settings.number(k::kColours, k::colourKey(i + 1), 0));
    }
    player.damageOverlay = LoadPicture(JoinPath(folder, names::kDamageOverlay), problems);
    player.walkSound = FindSoundFile(JoinPath(folder, names::kWalkSound));
    player.damageSound = FindSoundFile(JoinPath(folder, names::kDamageSound));
    return player;
}

PlayerSetup FallbackPlayerSetup()
{
    PlayerSetup player;
    player.health = kStartHealth;
    // The footprint is one grid step square; the fallback reads no settings and loads no pictures
    // or sounds.
    player.footprint = Size(kGridStep, kGridStep);
    for (ScreenIconSetup &icon : player.icons)
        icon.colour = TextColour(0);
    return player;
}

} // namespace vornik::engine
