/*
 * Passes the sound-file rules of the toolkit-free formats layer to the editor, converting each
 * path from QString to UTF-8 on the way in and back on the way out.
 */
#include "core/media/sound_files.h"

#include "core/text/formats_bridge.h"

#include "engine/core/formats/sound_files.h"

namespace vornik {

const QStringList &SoundExtensionOrder()
{
    // Converted once, on the first call; every later call returns the same list.
    static const QStringList order = TextsOfUtf8(formats::SoundExtensionOrder());
    return order;
}

QString FindSoundFile(const QString &basePath)
{
    return TextOfUtf8(formats::FindSoundFile(Utf8OfText(basePath)));
}

void DeleteSoundFiles(const QString &basePath, const QString &kept)
{
    formats::DeleteSoundFiles(Utf8OfText(basePath), Utf8OfText(kept));
}

QString ExtensionOf(const QString &path)
{
    return TextOfUtf8(formats::ExtensionOf(Utf8OfText(path)));
}

} // namespace vornik
