#include "core/objects/setting_field.h"

#include "core/ini/ini_file.h"

namespace vornik {

SettingField SettingFieldOf(const formats::SettingField &field)
{
    SettingField converted;
    converted.control = field.control;
    converted.label = QString::fromStdString(field.label);
    converted.section = QString::fromStdString(field.section);
    converted.key = QString::fromStdString(field.key);
    converted.designText = QString::fromStdString(field.designText);
    for (const std::string &entry : field.entries)
        converted.entries << QString::fromStdString(entry);
    converted.missingIndex = field.missingIndex;
    converted.fallbackSection = QString::fromStdString(field.fallbackSection);
    return converted;
}

SettingField TextSetting(QString label, QString section, QString key, QString designText)
{
    SettingField field;
    field.control = SettingField::Control::Text;
    field.label = std::move(label);
    field.section = std::move(section);
    field.key = std::move(key);
    field.designText = std::move(designText);
    return field;
}

SettingField ListSetting(QString label, QString section, QString key, QStringList entries, std::optional<int> missingIndex)
{
    SettingField field;
    field.control = SettingField::Control::List;
    field.label = std::move(label);
    field.section = std::move(section);
    field.key = std::move(key);
    field.entries = std::move(entries);
    field.missingIndex = missingIndex;
    return field;
}

SettingField CheckSetting(QString label, QString section, QString key)
{
    SettingField field;
    field.control = SettingField::Control::Check;
    field.label = std::move(label);
    field.section = std::move(section);
    field.key = std::move(key);
    return field;
}

QString ReadSettingText(const IniFile &settings, const SettingField &field, const QString &shown)
{
    const QString fallback = field.fallbackSection.isEmpty() ? shown : settings.readString(field.fallbackSection, field.key, shown);
    return settings.readString(field.section, field.key, fallback);
}

void WriteSettingText(const IniFile &settings, const SettingField &field, const QString &text)
{
    settings.writeString(field.section, field.key, text);
}

int ReadSettingNumber(const IniFile &settings, const SettingField &field, int shown)
{
    const int missing = field.control == SettingField::Control::List && field.missingIndex ? *field.missingIndex : shown;
    const int fallback = field.fallbackSection.isEmpty() ? missing : settings.readInteger(field.fallbackSection, field.key, missing);
    return settings.readInteger(field.section, field.key, fallback);
}

void WriteSettingNumber(const IniFile &settings, const SettingField &field, int number)
{
    settings.writeInteger(field.section, field.key, number);
}

} // namespace vornik
