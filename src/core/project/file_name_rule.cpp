#include "core/project/file_name_rule.h"

#include "core/text/formats_bridge.h"

#include "engine/core/formats/file_name_rule.h"

#include <vector>

namespace vornik {

QString StrayingNameFault(const QString &name)
{
    return TextOfUtf8(formats::StrayingNameFault(Utf8OfText(name)));
}

QString FileNameFault(const QString &name, const QStringList &fileNames)
{
    std::vector<std::string> files;
    files.reserve(fileNames.size());
    for (const QString &file : fileNames)
        files.push_back(Utf8OfText(file));
    return TextOfUtf8(formats::FileNameFault(Utf8OfText(name), files));
}

} // namespace vornik
