#pragma once

#include "engine/core/formats/kinds.h"

#include <QString>

#include <span>

namespace vornik {

// One of the thirteen object kinds: its category line in the object tree, the kind word of its
// tags and templates, the editor window it opens, and that window's title prefix.
struct KindInfo {
    QString category;
    QString kind;
    QString editorClass;
    QString titlePrefix;
};

// The thirteen kinds in the order the object tree holds their categories, as the editor's texts.
std::span<const KindInfo> Kinds();

// The entry of a kind word, or nullptr for any other text.
const KindInfo *FindKind(const QString &kind);

// Kind words, as the editors and the catalogue name them.
namespace kinds {
inline const QString kPlayer = QString::fromUtf8(formats::kinds::kPlayer);
inline const QString kHealth = QString::fromUtf8(formats::kinds::kHealth);
inline const QString kCard = QString::fromUtf8(formats::kinds::kCard);
inline const QString kWeapon = QString::fromUtf8(formats::kinds::kWeapon);
inline const QString kAmmo = QString::fromUtf8(formats::kinds::kAmmo);
inline const QString kArmour = QString::fromUtf8(formats::kinds::kArmour);
inline const QString kEnemy = QString::fromUtf8(formats::kinds::kEnemy);
inline const QString kWall = QString::fromUtf8(formats::kinds::kWall);
inline const QString kDoor = QString::fromUtf8(formats::kinds::kDoor);
inline const QString kLight = QString::fromUtf8(formats::kinds::kLight);
inline const QString kZone = QString::fromUtf8(formats::kinds::kZone);
inline const QString kVideo = QString::fromUtf8(formats::kinds::kVideo);
inline const QString kAudio = QString::fromUtf8(formats::kinds::kAudio);
} // namespace kinds

} // namespace vornik
