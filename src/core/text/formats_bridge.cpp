/*
 * Converts between Qt's UTF-16 texts and formats' UTF-8 strings and paths. Utf8OfText encodes by
 * hand, one code point at a time, so that an unpaired surrogate is written out as its own code
 * unit instead of being dropped or replaced.
 */
#include "core/text/formats_bridge.h"

#include "engine/core/formats/path_text.h"
#include "engine/core/formats/utf8.h"

namespace vornik {

std::string Utf8OfText(const QString &text)
{
    std::string utf8;
    // One byte per UTF-16 unit is reserved, which is exact for ASCII text; longer encodings grow
    // the string.
    utf8.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // A high surrogate followed by a low one is joined into one code point, and i skips the
        // low half. For example, U+D83D U+DE00 becomes U+1F600, encoded as four bytes. Any other
        // unit, including a lone surrogate, is encoded on its own.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            formats::AppendUtf8(utf8, QChar::surrogateToUcs4(ch, text[++i]));
        else
            formats::AppendUtf8(utf8, ch.unicode());
    }
    return utf8;
}

QString TextOfUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::vector<std::string> Utf8OfTexts(const QStringList &texts)
{
    std::vector<std::string> utf8;
    utf8.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString &text : texts)
        utf8.push_back(Utf8OfText(text));
    return utf8;
}

std::filesystem::path FormatsPath(const QString &path)
{
    // The path goes through formats' own UTF-8 conversion, so both sides agree on how non-ASCII
    // path letters map to the file system.
    return formats::PathFromUtf8(Utf8OfText(path));
}

} // namespace vornik
