/*
 * Reads once per tag what the checks need about an object: its kind, whether it can be placed, its
 * mask footprint, card or door level, whether a zone wins, and which files for play are missing.
 * ObjectFactsCache::of calls readFacts on the first request and keeps the result. readFacts stops
 * at the first reason an object is unusable, so such facts keep the default footprint and list no
 * files.
 */
#include "core/checks/object_facts.h"

#include "core/checks/check_texts.h"
#include "core/catalogue/kind_tag.h"
#include "core/catalogue/kinds.h"
#include "core/ini/ini_file.h"
#include "core/map/placed_icon_path.h"
#include "core/media/sound_files.h"
#include "core/objects/enemy_texture_files.h"
#include "core/objects/kind_settings.h"
#include "core/objects/mask_measure.h"
#include "core/objects/player_keys.h"
#include "core/objects/setting_field.h"
#include "core/project/names.h"
#include "core/project/paths.h"
#include "core/text/text_file.h"

#include <QFileInfo>
#include <QImageReader>

namespace vornik {

namespace {

// The kinds whose look in the game is their "Текстура.png".
bool hasTexture(const QString &kind)
{
    namespace k = kinds;
    return kind == k::kHealth || kind == k::kArmour || kind == k::kCard || kind == k::kWeapon || kind == k::kAmmo
        || kind == k::kWall || kind == k::kDoor;
}

void checkPresent(const QString &path, QStringList &problems)
{
    if (!QFileInfo(path).isFile())
        problems << check_texts::missingFile(path);
}

void checkPlayerFiles(const QString &folder, const IniFile &settings, QStringList &problems)
{
    namespace k = player_keys;
    // Only weapons whose flag reads 1 are checked, with the default 0 skipping them; each one
    // checked needs pictures 1 and 2.
    for (int number = 1; number <= names::kWeaponCount; ++number) {
        if (settings.readInteger(k::kWeaponFlags, QString::number(number), 0) != 1)
            continue;
        CheckPictureFile(JoinPath(folder, names::weaponPicture(number, 1)), problems);
        CheckPictureFile(JoinPath(folder, names::weaponPicture(number, 2)), problems);
    }
    for (const QString &icon : {names::kPlayerHealthIcon, names::kPlayerAmmoIcon, names::kPlayerCardIcon,
                                names::kPlayerCrosshairIcon, names::kPlayerArmourIcon, names::kDamageOverlay})
        CheckPictureFile(JoinPath(folder, icon), problems);
}

void checkKindFiles(const QString &kind, const QString &folder, const IniFile &settings, QStringList &problems)
{
    namespace k = kinds;
    if (hasTexture(kind))
        CheckPictureFile(JoinPath(folder, names::kObjectTexture), problems);
    if (kind == k::kPlayer)
        checkPlayerFiles(folder, settings, problems);
    if (kind == k::kEnemy) {
        // Each texture set is checked only in the form its settings choose, animated or still, so
        // the other file may be absent.
        for (const EnemyTextureFiles &files : EnemyTextureFileSets()) {
            const bool gif = ReadEnemyTextureIsGif(settings, files);
            CheckPictureFile(JoinPath(folder, gif ? files.animatedFile : files.stillFile), problems);
        }
    }
    if (kind == k::kVideo)
        checkPresent(JoinPath(folder, names::kObjectVideo), problems);
    // The sound is all an audio object does.
    if (kind == k::kAudio && FindSoundFile(JoinPath(folder, names::kSoundSlot)).isEmpty())
        problems << check_texts::missingSound(JoinPath(folder, names::kSoundSlot));
}

int kindNumber(const IniFile &settings, const QString &kind, int position)
{
    // position indexes the kind's setting list; 0 is the fallback handed to ReadSettingNumber.
    return ReadSettingNumber(settings, KindSettings(kind)[position], 0);
}

ObjectFacts readFacts(const QString &projectFolder, const QString &tag)
{
    ObjectFacts facts;
    facts.kind = KindOfTag(tag);
    // The default is set before any early return, so even an unusable object has a size.
    facts.footprint = QSize(kDefaultFootprint, kDefaultFootprint);
    const QString name = NameOfTag(tag);
    // An unknown kind or a name that leaves the objects folder is reported before any file is
    // touched.
    if (FindKind(facts.kind) == nullptr) {
        facts.unusable = check_texts::unknownKind();
        return facts;
    }
    if (!StaysInObjectsFolder(name)) {
        facts.unusable = check_texts::straysOutOfObjects();
        return facts;
    }
    const QString folder = ObjectFolderPath(projectFolder, name);
    const QString settingsPath = JoinPath(folder, names::kObjectSettings);
    if (!QFileInfo(folder).isDir())
        facts.unusable = check_texts::missingObjectFolder(folder);
    else if (!QFileInfo::exists(settingsPath))
        facts.unusable = check_texts::missingSettings(settingsPath);
    else if (!TryReadFileBytes(settingsPath))
        facts.unusable = check_texts::unreadableSettings(settingsPath);
    if (!facts.unusable.isEmpty())
        return facts;

    const IniFile settings(settingsPath);
    const MaskMeasure mask = ReadMaskSection(settings);
    // Each mask side of 0 or below falls back on its own, so a 0 by 48 mask gives a 32 by 48
    // footprint.
    facts.footprint = QSize(mask.width > 0 ? mask.width : kDefaultFootprint, mask.height > 0 ? mask.height : kDefaultFootprint);
    namespace k = kinds;
    namespace index = setting_index;
    if (facts.kind == k::kCard)
        facts.level = kindNumber(settings, facts.kind, index::kCardLevel) + 1;
    if (facts.kind == k::kDoor)
        facts.level = kindNumber(settings, facts.kind, index::kDoorLevel);
    if (facts.kind == k::kZone)
        facts.winsGame = kindNumber(settings, facts.kind, index::kZoneAction) == 1;
    // The placed icon is checked for every usable kind, before the kind's own files.
    CheckPictureFile(PlacedIconPath(projectFolder, name), facts.missingFiles);
    checkKindFiles(facts.kind, folder, settings, facts.missingFiles);
    return facts;
}

} // namespace

void CheckPictureFile(const QString &path, QStringList &problems)
{
    if (!QFileInfo::exists(path)) {
        problems << check_texts::missingFile(path);
        return;
    }
    // The header says whether the picture can be decoded and how big it is; decoding every pixel
    // of every picture would take longer than the whole check may.
    QImageReader reader(path);
    // A valid size needs only the header, so a file damaged past its header passes.
    if (!reader.canRead() || !reader.size().isValid())
        problems << check_texts::undecodableFile(path, reader.errorString());
}

const ObjectFacts &ObjectFactsCache::of(const QString &tag)
{
    auto found = m_facts.find(tag);
    // Unusable results are kept too, so a missing folder is probed once per cache.
    if (found == m_facts.end())
        found = m_facts.insert(tag, readFacts(m_projectFolder, tag));
    // The reference points into the hash, and later insertions may move entries, so a caller
    // should copy what it needs before calling of again.
    return *found;
}

} // namespace vornik
