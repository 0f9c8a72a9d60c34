#include "engine/core/assets/settings_reader.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/problem_log.h"
#include "engine/core/world/units.h"

#include "core/objects/mask_measure.h"
#include "core/objects/setting_field.h"
#include "core/objects/whole_number.h"

#include <QFileInfo>

namespace vornik::engine {

SettingsReader::SettingsReader(const QString &path, ProblemLog &problems) : m_file(path), m_problems(problems)
{
    if (!QFileInfo::exists(path))
        problems.report(messages::missingFile(path));
}

int SettingsReader::number(const QString &section, const QString &key, int fallback) const
{
    const QString text = m_file.readString(section, key, QString());
    if (text.isEmpty())
        return fallback;
    const std::optional<int> value = WholeNumber(text);
    if (!value)
        m_problems.report(messages::notANumber(m_file.path(), key, text));
    return value.value_or(fallback);
}

int SettingsReader::number(const SettingField &field, int fallback) const
{
    // Where older files kept the value, as the kind's editor reads it too.
    const int older = field.fallbackSection.isEmpty() ? fallback : number(field.fallbackSection, field.key, fallback);
    return number(field.section, field.key, older);
}

Size SettingsReader::footprint() const
{
    const MaskMeasure mask = ReadMaskSection(m_file);
    return Size(mask.width > 0 ? mask.width : kGridStep, mask.height > 0 ? mask.height : kGridStep);
}

} // namespace vornik::engine
