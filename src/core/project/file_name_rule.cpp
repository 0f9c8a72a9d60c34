/*
 * Hands names to the engine's formats rules as UTF-8 and returns their fault texts converted back
 * to the editor's texts.
 */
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
    return TextOfUtf8(formats::FileNameFault(Utf8OfText(name), Utf8OfTexts(fileNames)));
}

} // namespace vornik
