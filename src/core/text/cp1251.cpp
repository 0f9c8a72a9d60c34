/*
 * Windows-1251 encoding and decoding through formats, by way of UTF-8. Only encoding runs inside
 * CallFormats, so a letter outside the code page surfaces as a VornikError.
 */
#include "core/text/cp1251.h"

#include "core/text/formats_bridge.h"
#include "engine/core/formats/cp1251.h"

namespace vornik {

QByteArray EncodeCp1251(const QString &text)
{
    return CallFormats([&] { return ByteArrayOf(formats::EncodeCp1251(Utf8OfText(text))); });
}

QString DecodeCp1251(const QByteArray &bytes)
{
    return TextOfUtf8(formats::DecodeCp1251(BytesView(bytes)));
}

} // namespace vornik
