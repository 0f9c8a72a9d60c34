/*
 * Whole-file and text-file access for Qt callers, built on formats. Each call converts the path
 * with FormatsPath. Byte reads pass the installed read fault, and every write passes the installed
 * write fault, so tests can refuse either one. Failures become VornikError through CallFormats,
 * except in TryReadFileBytes.
 */
#include "core/text/text_file.h"

#include "core/text/formats_bridge.h"
#include "core/text/read_fault.h"
#include "core/text/replacing_write.h"
#include "engine/core/formats/file_bytes.h"
#include "engine/core/formats/text_file.h"

namespace vornik {

QByteArray ReadFileBytes(const QString &path)
{
    return CallFormats([&] { return ByteArrayOf(formats::ReadFileBytes(FormatsPath(path), InstalledReadFault())); });
}

std::optional<QByteArray> TryReadFileBytes(const QString &path)
{
    // This call is outside CallFormats: formats reports a missing or unreadable file as an empty
    // optional, which is passed on as nullopt.
    const std::optional<std::string> bytes = formats::TryReadFileBytes(FormatsPath(path), InstalledReadFault());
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
    // Only the formats read sits inside CallFormats; the conversion of each line to QString
    // happens after it returns.
    return TextsOfUtf8(CallFormats([&] { return formats::ReadTextLines(FormatsPath(path)); }));
}

void WriteTextLines(const QString &path, const QStringList &lines)
{
    CallFormats([&] { formats::WriteTextLines(FormatsPath(path), Utf8OfTexts(lines), InstalledWriteFault()); });
}

} // namespace vornik
