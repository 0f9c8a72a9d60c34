#pragma once

#include <QString>

#include <optional>

namespace vornik {

// A field that the settings file keeps as a whole number: an optional sign and decimal digits,
// spaces around them allowed, within the range of a 32-bit integer ("007" gives 7). Anything
// else, an empty text included, gives none.
std::optional<int> WholeNumber(const QString &text);

} // namespace vornik
