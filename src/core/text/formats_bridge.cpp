#include "core/text/formats_bridge.h"

#include "engine/core/formats/path_text.h"

namespace vornik {

std::string Utf8Of(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QString TextOfUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::filesystem::path FormatsPath(const QString &path)
{
    return formats::PathFromUtf8(Utf8Of(path));
}

} // namespace vornik
