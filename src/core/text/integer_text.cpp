/*
 * Parses a whole number through formats' rules, turning their FormatError into the editor's
 * VornikError.
 */
#include "core/text/integer_text.h"

#include "core/text/formats_bridge.h"

namespace vornik {

int ParseInteger(const QString &text)
{
    return CallFormats([&] { return formats::ParseInteger(Utf8OfText(text)); });
}

} // namespace vornik
