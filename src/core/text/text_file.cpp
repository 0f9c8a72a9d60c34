#include "core/text/text_file.h"

#include "core/text/formats_bridge.h"
#include "core/text/replacing_write.h"
#include "engine/core/formats/file_bytes.h"
#include "engine/core/formats/text_file.h"

namespace vornik {

QByteArray ReadFileBytes(const QString &path)
{
    return CallFormats([&] { return ByteArrayOf(formats::ReadFileBytes(FormatsPath(path))); });
}

std::optional<QByteArray> TryReadFileBytes(const QString &path)
{
    const std::optional<std::string> bytes = formats::TryReadFileBytes(FormatsPath(path));
    return bytes ? std::optional<QByteArray>(ByteArrayOf(*bytes)) : std::nullopt;
}

void WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    CallFormats([&] { formats::WriteFileBytes(FormatsPath(path), BytesView(bytes), InstalledWriteFault()); });
}

QString ReadTextFile(const QString &path)
{
    return CallFormats([&] { return TextOfUtf8(formats::ReadTextFile(FormatsPath(path))); });
}

void WriteTextFile(const QString &path, const QString &text)
{
    CallFormats([&] { formats::WriteTextFile(FormatsPath(path), Utf8OfText(text), InstalledWriteFault()); });
}

QStringList ReadTextLines(const QString &path)
{
    const std::vector<std::string> lines = CallFormats([&] { return formats::ReadTextLines(FormatsPath(path)); });
    QStringList result;
    result.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string &line : lines)
        result.append(TextOfUtf8(line));
    return result;
}

void WriteTextLines(const QString &path, const QStringList &lines)
{
    std::vector<std::string> utf8;
    utf8.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString &line : lines)
        utf8.push_back(Utf8OfText(line));
    CallFormats([&] { formats::WriteTextLines(FormatsPath(path), utf8, InstalledWriteFault()); });
}

} // namespace vornik
