/*
 * Checks a typed field as a whole number by the formats layer's rule, after converting it to
 * UTF-8.
 */
#include "core/objects/whole_number.h"

#include "core/text/formats_bridge.h"

#include "engine/core/formats/whole_number.h"

namespace vornik {

std::optional<int> WholeNumber(const QString &text)
{
    return formats::WholeNumber(Utf8OfText(text));
}

} // namespace vornik
