/*
 * Builds a fixed four-byte start followed by 3000 filler 'Z' bytes.
 */
#include "support/broken_sound.h"

namespace vornik::test {

QByteArray BrokenMp3()
{
    return QByteArray::fromHex("fffb9064") + QByteArray(3000, 'Z');
}

} // namespace vornik::test
