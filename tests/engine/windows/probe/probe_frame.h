#pragma once

#include "engine/core/pictures/font.h"
#include "engine/core/pictures/picture.h"

namespace vornik::test {

// The frame the Windows window shows in its test, drawn by the pictures library alike on both
// targets: blocks of 80 by 60 pixels, each of its own colour, and a line of Cyrillic text when
// the font is given.
pictures::Picture ProbeFrame(const pictures::Font *font);

} // namespace vornik::test
