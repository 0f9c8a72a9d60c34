/*
 * Factories that fill a SettingField for each control kind. Each sets the label, section and key
 * plus the members its control needs, and leaves every other member at its default,
 * fallbackSection empty included.
 */
#include "engine/core/formats/setting_field.h"

namespace vornik::formats {

SettingField TextSetting(std::string_view label, std::string_view section, std::string_view key, std::string_view designText)
{
    SettingField field;
    field.control = SettingField::Control::Text;
    field.label = std::string(label);
    field.section = std::string(section);
    field.key = std::string(key);
    field.designText = std::string(designText);
    return field;
}

SettingField ListSetting(std::string_view label, std::string_view section, std::string_view key, std::vector<std::string> entries,
                         std::optional<int> missingIndex)
{
    SettingField field;
    field.control = SettingField::Control::List;
    field.label = std::string(label);
    field.section = std::string(section);
    field.key = std::string(key);
    // The list arrives by value and is moved in, so a caller handing over a temporary pays for no
    // second copy.
    field.entries = std::move(entries);
    field.missingIndex = missingIndex;
    return field;
}

SettingField CheckSetting(std::string_view label, std::string_view section, std::string_view key)
{
    SettingField field;
    // A check box gets no entries and no design text, and keeps the default missingIndex of 0.
    field.control = SettingField::Control::Check;
    field.label = std::string(label);
    field.section = std::string(section);
    field.key = std::string(key);
    return field;
}

} // namespace vornik::formats
