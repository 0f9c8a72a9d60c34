#include "core/text/cp1251.h"

#include "core/error/messages.h"
#include "core/text/formats_bridge.h"
#include "engine/core/formats/cp1251.h"

namespace vornik {

QByteArray EncodeCp1251(const QString &text)
{
    // UTF-8 cannot carry half of a surrogate pair: name it here, as the code page would.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (ch.isSurrogate())
            throw VornikError(messages::notInCodePage(ch));
    }
    return CallFormats([&] { return ByteArrayOf(formats::EncodeCp1251(Utf8Of(text))); });
}

QString DecodeCp1251(const QByteArray &bytes)
{
    return TextOfUtf8(formats::DecodeCp1251(BytesView(bytes)));
}

} // namespace vornik
