#pragma once

#include "core/objects/setting_field.h"

#include "engine/core/formats/kind_settings.h"

#include <span>

namespace vornik {

// The section of the settings file that holds what a kind does in the game: the zone's action,
// when a video or audio object plays, and which of the enemy's texture files each slot uses.
inline const QString kActionSection = QString::fromUtf8(formats::kActionSection);

// The settings block of a kind's editor, in the order the keys are written after section "mas".
// Empty for a kind without settings (the wall), and for the kinds whose editors keep their own.
std::span<const SettingField> KindSettings(const QString &kind);

// The place of each value in its kind's block, for the game engine.
namespace setting_index = formats::setting_index;

} // namespace vornik
