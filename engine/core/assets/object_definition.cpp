/*
 * Builds the engine's shared description of one catalogue object from its folder.
 * LoadObjectDefinition opens the settings file, reads the footprint and looks for the sound, then
 * readKind fills in what the object's kind uses, loading textures, animations and the video path.
 * Values missing from the settings fall back to the first value the kind's editor shows. Files
 * missing from the folder are reported to the problem log, and the object is still returned.
 */
#include "engine/core/assets/object_definition.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/problem_log.h"
#include "engine/core/assets/settings_reader.h"
#include "engine/core/world/units.h"

#include "engine/core/formats/enemy_texture_files.h"
#include "engine/core/formats/kind_settings.h"
#include "engine/core/formats/names.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/formats/paths.h"
#include "engine/core/formats/setting_field.h"
#include "engine/core/formats/sound_files.h"
#include "engine/core/formats/whole_number.h"

#include <algorithm>
#include <filesystem>

namespace vornik::engine {

namespace {

namespace index = formats::setting_index;
namespace names = formats::names;
using formats::JoinPath;

// The light editor's colour list: white, red, magenta, green, orange, blue.
const std::array<LampColour, 6> kLightColours = {LampColour{255, 255, 255}, LampColour{255, 0, 0}, LampColour{255, 0, 255},
                                                 LampColour{0, 255, 0},     LampColour{255, 160, 0}, LampColour{0, 64, 255}};
// The brightness the light editor starts with: full strength.
constexpr double kFullBrightness = 500;
// Used to turn an enemy's fire rate, counted in shots a minute, into a pause in ticks.
constexpr int kSecondsPerMinute = 60;

// A value of the kind's settings block; a missing one is what the kind's editor first shows.
int kindNumber(const SettingsReader &settings, ObjectKind kind, int position)
{
    // The position must be one of the setting_index positions for this kind's settings block.
    const formats::SettingField &field = formats::KindSettings(WordOfKind(kind))[position];
    // The default is the editor's shown text read as a whole number, or 0 when that text is not
    // one.
    return settings.number(field, formats::WholeNumber(field.designText).value_or(0));
}

void readEnemy(ObjectDefinition &object, const std::string &folder, const SettingsReader &settings, ProblemLog &problems)
{
    const ObjectKind kind = ObjectKind::Enemy;
    object.enemy.health = kindNumber(settings, kind, index::kEnemyHealth);
    // The rate counts shots a minute.
    const int rate = kindNumber(settings, kind, index::kEnemyFireRate);
    // The pause is a minute's ticks shared out among the shots; 30 shots a minute gives 2 *
    // kTicksPerSecond ticks. A very high rate would round down to 0 and is raised to 1, and a rate
    // of 0 or below gives 0, meaning the enemy never shoots.
    object.enemy.shotPauseTicks = rate > 0 ? std::max(1, kSecondsPerMinute * kTicksPerSecond / rate) : 0;
    object.enemy.damage = kindNumber(settings, kind, index::kEnemyDamage);
    for (int slot = 0; slot < formats::kEnemyTextureCount; ++slot) {
        const formats::EnemyTextureFiles &files = formats::EnemyTextureFileSets()[std::size_t(slot)];
        // Each slot holds either every frame of the GIF or a single still texture in a one-item
        // list, so a slot is never left empty even when its file is missing.
        object.enemyFrames[slot] = formats::ReadEnemyTextureIsGif(settings.file(), files)
                                       ? LoadAnimation(JoinPath(folder, files.animatedFile), problems)
                                       : std::vector<Texture>{LoadTexture(JoinPath(folder, files.stillFile), problems)};
    }
}

void readLight(ObjectDefinition &object, const SettingsReader &settings)
{
    const ObjectKind kind = ObjectKind::Light;
    const int colour = kindNumber(settings, kind, index::kLightColour);
    // A colour number outside the list falls back to white, the first entry.
    object.light.colour = kLightColours.at(colour >= 0 && colour < int(kLightColours.size()) ? colour : 0);
    // The lamp hangs that high, so its light spreads that far.
    object.light.reach = std::max(0, kindNumber(settings, kind, index::kLightHeight));
    // A brightness of 500 gives strength 1 and 250 gives 0.5; a negative one gives 0.
    object.light.strength = std::max(0, kindNumber(settings, kind, index::kLightBrightness)) / kFullBrightness;
    // Only a value of exactly 1 makes the lamp blink.
    object.light.blinks = kindNumber(settings, kind, index::kLightBlinks) == 1;
}

void readTrigger(ObjectDefinition &object, const SettingsReader &settings)
{
    const int trigger = kindNumber(settings, object.kind, index::kMediaTrigger);
    // A number below the first trigger becomes EnemyTouch and one above the last becomes AtOnce.
    // This only holds while MediaTrigger keeps its three values in this order.
    object.trigger = std::clamp(static_cast<MediaTrigger>(trigger), MediaTrigger::EnemyTouch, MediaTrigger::AtOnce);
}

void readVideo(ObjectDefinition &object, const std::string &folder, const SettingsReader &settings, ProblemLog &problems)
{
    readTrigger(object, settings);
    const std::string clip = JoinPath(folder, names::kObjectVideo);
    // The path is kept only when the clip exists; otherwise the video stays empty and the object
    // has nothing to play.
    if (std::filesystem::exists(formats::PathFromUtf8(clip)))
        object.video = clip;
    else
        problems.report(messages::missingFile(clip));
}

void readAudio(ObjectDefinition &object, const std::string &folder, const SettingsReader &settings, ProblemLog &problems)
{
    readTrigger(object, settings);
    // The sound is all an audio object does.
    if (object.sound.empty())
        problems.report(messages::missingSound(JoinPath(folder, names::kSoundSlot)));
    // The sound repeats only when the setting is exactly 1.
    object.repeats = kindNumber(settings, ObjectKind::Audio, index::kAudioRepeat) == 1;
}

void readKind(ObjectDefinition &object, const std::string &folder, const SettingsReader &settings, ProblemLog &problems)
{
    const ObjectKind kind = object.kind;
    const std::string texture = JoinPath(folder, names::kObjectTexture);
    switch (kind) {
    case ObjectKind::Player:
        // Nothing of the player is read here; the player's own setup is loaded apart from the
        // catalogue objects.
        break;
    case ObjectKind::Health:
        object.amount = kindNumber(settings, kind, index::kHealthAdded);
        object.texture = LoadTexture(texture, problems);
        break;
    case ObjectKind::Armour:
        object.amount = kindNumber(settings, kind, index::kArmourAdded);
        object.texture = LoadTexture(texture, problems);
        break;
    case ObjectKind::Card:
        // The settings count cards, weapons and ammunition from 0, and the game counts them from
        // 1.
        object.number = kindNumber(settings, kind, index::kCardLevel) + 1;
        object.texture = LoadTexture(texture, problems);
        break;
    case ObjectKind::Weapon:
        object.number = kindNumber(settings, kind, index::kWeaponNumber) + 1;
        object.texture = LoadTexture(texture, problems);
        break;
    case ObjectKind::Ammo:
        object.number = kindNumber(settings, kind, index::kAmmoWeapon) + 1;
        object.amount = kindNumber(settings, kind, index::kAmmoRounds);
        object.texture = LoadTexture(texture, problems);
        break;
    case ObjectKind::Wall:
        object.texture = LoadTexture(texture, problems);
        break;
    case ObjectKind::Door:
        // A door's level is not shifted, so its 0 still means no card is needed.
        object.number = kindNumber(settings, kind, index::kDoorLevel);
        object.texture = LoadTexture(texture, problems);
        break;
    case ObjectKind::Enemy:
        readEnemy(object, folder, settings, problems);
        break;
    case ObjectKind::Light:
        readLight(object, settings);
        break;
    case ObjectKind::Zone:
        // Only an action of exactly 1 wins the whole game; any other value ends only the map.
        object.winsGame = kindNumber(settings, kind, index::kZoneAction) == 1;
        break;
    case ObjectKind::Video:
        readVideo(object, folder, settings, problems);
        break;
    case ObjectKind::Audio:
        readAudio(object, folder, settings, problems);
        break;
    }
}

} // namespace

std::unique_ptr<ObjectDefinition> LoadObjectDefinition(const std::string &projectFolder, ObjectKind kind,
                                                       const std::string &name, ProblemLog &problems)
{
    auto object = std::make_unique<ObjectDefinition>();
    object->name = name;
    object->kind = kind;
    const std::string folder = formats::ObjectFolderPath(projectFolder, name);
    const SettingsReader settings(JoinPath(folder, names::kObjectSettings), problems);
    object->footprint = settings.footprint();
    // This must come before readKind, because readAudio checks whether a sound was found.
    object->sound = formats::FindSoundFile(JoinPath(folder, names::kSoundSlot));
    readKind(*object, folder, settings, problems);
    return object;
}

} // namespace vornik::engine
