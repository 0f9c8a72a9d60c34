/*
 * Builds and reads the editor's setting fields: each builder has the formats layer make its field
 * and copies it into QStrings, and each read falls back first to an older section, then to a
 * default.
 */
#include "core/objects/setting_field.h"

#include "core/ini/ini_file.h"
#include "core/text/formats_bridge.h"

namespace vornik {

SettingField SettingFieldOf(const formats::SettingField &field)
{
    SettingField converted;
    converted.control = field.control;
    converted.label = TextOfUtf8(field.label);
    converted.section = TextOfUtf8(field.section);
    converted.key = TextOfUtf8(field.key);
    converted.designText = TextOfUtf8(field.designText);
    converted.entries = TextsOfUtf8(field.entries);
    // Copied as it stands, none included, so ReadSettingNumber can tell a list without a missing
    // index.
    converted.missingIndex = field.missingIndex;
    converted.fallbackSection = TextOfUtf8(field.fallbackSection);
    return converted;
}

// The builders are the toolkit-free ones; the editor takes their field in its own texts.
SettingField TextSetting(const QString &label, const QString &section, const QString &key, const QString &designText)
{
    return SettingFieldOf(formats::TextSetting(Utf8OfText(label), Utf8OfText(section), Utf8OfText(key), Utf8OfText(designText)));
}

SettingField ListSetting(const QString &label, const QString &section, const QString &key, const QStringList &entries,
                         std::optional<int> missingIndex)
{
    return SettingFieldOf(
        formats::ListSetting(Utf8OfText(label), Utf8OfText(section), Utf8OfText(key), Utf8OfTexts(entries), missingIndex));
}

SettingField CheckSetting(const QString &label, const QString &section, const QString &key)
{
    return SettingFieldOf(formats::CheckSetting(Utf8OfText(label), Utf8OfText(section), Utf8OfText(key)));
}

QString ReadSettingText(const IniFile &settings, const SettingField &field, const QString &shown)
{
    // Read in two steps: the own section wins; without the key there, the fallback section's value
    // counts; without both, the shown text. For example, a key missing in the own section but
    // holding "5" in the fallback section reads "5".
    const QString fallback = field.fallbackSection.isEmpty() ? shown : settings.readString(field.fallbackSection, field.key, shown);
    return settings.readString(field.section, field.key, fallback);
}

void WriteSettingText(const IniFile &settings, const SettingField &field, const QString &text)
{
    // Writes always go to the own section, never to the fallback one, so a value read from the
    // older place is saved in the new one.
    settings.writeString(field.section, field.key, text);
}

int ReadSettingNumber(const IniFile &settings, const SettingField &field, int shown)
{
    // Only a list uses missingIndex; a check box, or a list without one, defaults to what it
    // shows. A list with missingIndex 0 and no key in either section reads 0.
    const int missing = field.control == SettingField::Control::List && field.missingIndex ? *field.missingIndex : shown;
    const int fallback = field.fallbackSection.isEmpty() ? missing : settings.readInteger(field.fallbackSection, field.key, missing);
    return settings.readInteger(field.section, field.key, fallback);
}

void WriteSettingNumber(const IniFile &settings, const SettingField &field, int number)
{
    // Like the text write, this goes only to the own section.
    settings.writeInteger(field.section, field.key, number);
}

} // namespace vornik
