#include "core/text/text_file.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/text/formats_bridge.h"
#include "core/text/line_spans.h"
#include "core/text/replacing_write.h"

#include "engine/core/formats/file_bytes.h"

namespace vornik {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The text with each of its line ends replaced by the given one.
QString withLineEnds(QStringView text, QStringView lineEnd)
{
    QString result;
    result.reserve(text.size());
    for (const LineSpan &span : SplitLineSpans(text)) {
        result += text.sliced(span.start, span.length);
        if (span.endLength > 0)
            result += lineEnd;
    }
    return result;
}

} // namespace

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
    ReplacingWrite file(path);
    file.write(bytes);
    file.commit();
}

QString ReadTextFile(const QString &path)
{
    return withLineEnds(DecodeCp1251(ReadFileBytes(path)), u"\n");
}

void WriteTextFile(const QString &path, const QString &text)
{
    WriteFileBytes(path, EncodeCp1251(withLineEnds(text, kCrLf)));
}

QStringList ReadTextLines(const QString &path)
{
    const QString data = DecodeCp1251(ReadFileBytes(path));
    QStringList lines;
    for (const LineSpan &span : SplitLineSpans(data))
        lines.append(data.sliced(span.start, span.length));
    return lines;
}

void WriteTextLines(const QString &path, const QStringList &lines)
{
    QString data;
    for (const QString &line : lines) {
        data += line;
        data += kCrLf;
    }
    WriteFileBytes(path, EncodeCp1251(data));
}

} // namespace vornik
