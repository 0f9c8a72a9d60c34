/*
 * Wraps an INI file opened from a UTF-8 path and reads whole numbers and the map size from it,
 * falling back to defaults. A missing file is reported once when the reader is built, and each
 * number that is not a whole number is reported as it is read.
 */
#include "engine/core/assets/settings_reader.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/problem_log.h"
#include "engine/core/formats/mask_section.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/formats/setting_field.h"
#include "engine/core/formats/whole_number.h"
#include "engine/core/world/units.h"

#include <filesystem>

namespace vornik::engine {

SettingsReader::SettingsReader(const std::string &path, ProblemLog &problems)
    : m_path(path), m_file(formats::PathFromUtf8(path)), m_problems(problems)
{
    // Only the constructor checks the file; reads from a missing file then find nothing and
    // quietly take their fallbacks.
    if (!std::filesystem::exists(m_file.file()))
        problems.report(messages::missingFile(path));
}

int SettingsReader::number(std::string_view section, std::string_view key, int fallback) const
{
    const std::string text = m_file.readString(section, key, {});
    // An absent key and a key set to nothing both give the fallback without a report.
    if (text.empty())
        return fallback;
    const std::optional<int> value = formats::WholeNumber(text);
    if (!value)
        m_problems.report(messages::notANumber(m_path, key, text));
    return value.value_or(fallback);
}

int SettingsReader::number(const formats::SettingField &field, int fallback) const
{
    // Where older files kept the value, as the kind's editor reads it too.
    const int older = field.fallbackSection.empty() ? fallback : number(field.fallbackSection, field.key, fallback);
    return number(field.section, field.key, older);
}

Size SettingsReader::footprint() const
{
    const formats::MaskMeasure mask = formats::ReadMaskSection(m_file);
    // Each side falls back separately: a width of 0 with a height of 32 gives one grid step by 32.
    return Size(mask.width > 0 ? mask.width : kGridStep, mask.height > 0 ? mask.height : kGridStep);
}

} // namespace vornik::engine
