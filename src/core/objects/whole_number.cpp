#include "core/objects/whole_number.h"

namespace vornik {

std::optional<int> WholeNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    const qsizetype digitsFrom = trimmed.startsWith(u'+') || trimmed.startsWith(u'-') ? 1 : 0;
    if (trimmed.size() == digitsFrom)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < trimmed.size(); ++i)
        if (trimmed[i] < u'0' || trimmed[i] > u'9')
            return std::nullopt;
    bool ok = false;
    const int number = trimmed.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace vornik
