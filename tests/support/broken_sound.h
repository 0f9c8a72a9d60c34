#pragma once

#include <QByteArray>

namespace vornik::test {

// An MP3 file that is none: one frame's header and no sound after it. Neither the media layer's
// decoder nor its player can make anything of it, and both say so at once.
QByteArray BrokenMp3();

} // namespace vornik::test
