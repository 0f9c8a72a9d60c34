#include "core/project/file_name_rule.h"

#include "core/error/vornik_error.h"
#include "core/project/file_name_length.h"
#include "core/text/cp1251.h"

#include <algorithm>

namespace vornik {

QString StrayingNameFault(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("в имени «%1» есть «/» или «\\».").arg(name);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("имя «%1» нельзя дать файлу или папке.").arg(name);
    const bool hasControl = std::any_of(name.cbegin(), name.cend(),
                                        [](QChar c) { return c.category() == QChar::Other_Control; });
    if (hasControl)
        return QStringLiteral("в имени «%1» есть управляющий символ.").arg(name);
    return {};
}

QString FileNameFault(const QString &name, const QStringList &fileNames)
{
    const QString straying = StrayingNameFault(name);
    if (!straying.isEmpty())
        return straying;
    try {
        EncodeCp1251(name);
    } catch (const VornikError &error) {
        return QStringLiteral("имя «%1» нельзя сохранить. %2").arg(name, error.message());
    }
    const QString tooLong = FirstTooLongFileName(fileNames.isEmpty() ? QStringList{name} : fileNames);
    if (!tooLong.isEmpty())
        return TooLongFileNameReason(tooLong);
    return {};
}

} // namespace vornik
