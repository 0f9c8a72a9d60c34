#pragma once

#include "core/objects/setting_field.h"

#include <span>

namespace vornik {

// The settings block of a kind's editor, in the order the keys are written after section "mas".
// Empty for a kind without settings (the wall), and for the kinds whose editors keep their own.
std::span<const SettingField> KindSettings(const QString &kind);

} // namespace vornik
