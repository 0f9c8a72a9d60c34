#pragma once

#include "engine/core/formats/ini_file.h"
#include "engine/core/world/geometry.h"

#include <string>
#include <string_view>

namespace vornik::formats {
struct SettingField;
}

namespace vornik::engine {

class ProblemLog;

// An object's or the player's "Настройка.ini" as the game reads it: a missing file is reported once
// and every value then takes its default; a value that is not a whole number is reported and
// takes its default too.
class SettingsReader {
public:
    SettingsReader(const std::string &path, ProblemLog &problems);

    int number(std::string_view section, std::string_view key, int fallback) const;
    int number(const formats::SettingField &field, int fallback) const;
    // The "mas" size of the object on the map; a missing or empty size is one grid step.
    Size footprint() const;
    // The file itself, for what the core reads from it by its own rules.
    const formats::IniFile &file() const { return m_file; }

private:
    std::string m_path;
    formats::IniFile m_file;
    ProblemLog &m_problems;
};

} // namespace vornik::engine
