#pragma once

#include "engine/core/formats/integer_text.h"

#include <QString>

#include <optional>
#include <string_view>

namespace vornik {

// Whole numbers as the editor's fields and map files take them (see formats::TryParseInteger).
using formats::TryParseInteger;

// The number of the text; anything else throws "'text' is not a valid integer value".
int ParseInteger(const QString &text);

} // namespace vornik
