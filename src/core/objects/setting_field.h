#pragma once

#include "engine/core/formats/setting_field.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vornik {

class IniFile;

// One setting of an object editor: the control that shows it and where the settings file keeps it.
struct SettingField {
    using Control = formats::SettingField::Control;

    Control control = Control::Text;
    QString label;             // beside the control; a check box's own text
    QString section;
    QString key;
    QString designText;        // a text field's text before the first opening
    QStringList entries;       // a list's entries, in order
    // The index a list takes when the file lacks the key; none keeps the shown entry.
    std::optional<int> missingIndex = 0;
    // Read from this section when the own section lacks the key (an older file's place).
    QString fallbackSection;
};

// The editor's copy of a field of the toolkit-free tables.
SettingField SettingFieldOf(const formats::SettingField &field);

SettingField TextSetting(const QString &label, const QString &section, const QString &key, const QString &designText);
SettingField ListSetting(const QString &label, const QString &section, const QString &key, const QStringList &entries,
                         std::optional<int> missingIndex = 0);
SettingField CheckSetting(const QString &label, const QString &section, const QString &key);

// A text setting is stored exactly as typed and read back with the shown text as default.
QString ReadSettingText(const IniFile &settings, const SettingField &field, const QString &shown);
void WriteSettingText(const IniFile &settings, const SettingField &field, const QString &text);

// A list stores its 0-based index (-1 when no entry is selected), a check box 1 or 0. Read back,
// a missing key or a value that is not a whole number gives the list's missing index, or what
// the control shows (check boxes, and lists without a missing index).
int ReadSettingNumber(const IniFile &settings, const SettingField &field, int shown);
void WriteSettingNumber(const IniFile &settings, const SettingField &field, int number);

} // namespace vornik
