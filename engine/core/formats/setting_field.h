#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornik::formats {

// One setting of an object editor: the control that shows it and where the settings file keeps it.
struct SettingField {
    enum class Control { Text, List, Check };

    Control control = Control::Text;
    std::string label;         // beside the control; a check box's own text
    std::string section;
    std::string key;
    std::string designText;    // a text field's text before the first opening
    std::vector<std::string> entries;   // a list's entries, in order
    // The index a list takes when the file lacks the key; none keeps the shown entry.
    std::optional<int> missingIndex = 0;
    // Read from this section when the own section lacks the key (an older file's place).
    std::string fallbackSection;
};

SettingField TextSetting(std::string_view label, std::string_view section, std::string_view key, std::string_view designText);
SettingField ListSetting(std::string_view label, std::string_view section, std::string_view key, std::vector<std::string> entries,
                         std::optional<int> missingIndex = 0);
SettingField CheckSetting(std::string_view label, std::string_view section, std::string_view key);

} // namespace vornik::formats
