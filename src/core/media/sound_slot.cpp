/*
 * Places a slot's sound files under its base name: saved sounds in a given folder, staged ones in
 * the staging folder the MediaSlot base keeps, while the sound-file rules do the finding and
 * deleting.
 */
#include "core/media/sound_slot.h"

#include "core/media/sound_files.h"
#include "core/project/paths.h"

namespace vornik {

SoundSlot::SoundSlot(QString baseName, QString stagingFolder, std::unique_ptr<MediaPlayer> player)
    : MediaSlot(std::move(stagingFolder), std::move(player)), m_baseName(std::move(baseName))
{
}

QString SoundSlot::findIn(const QString &folder) const
{
    return FindSoundFile(ownBase(folder));
}

QString SoundSlot::savedPath(const QString &folder, const QString &pending) const
{
    // Lowered so that FindSoundFile, whose order is lower case, finds the file again: a pending
    // "x.WAV" is saved as base + ".wav".
    return ownBase(folder) + QLatin1Char('.') + ExtensionOf(pending).toLower();
}

void SoundSlot::deleteIn(const QString &folder, const QString &kept) const
{
    DeleteSoundFiles(ownBase(folder), kept);
}

QString SoundSlot::stagedPath(const QString &pickedPath) const
{
    // Unlike savedPath, the case is kept as picked.
    return stagedBase() + QLatin1Char('.') + ExtensionOf(pickedPath);
}

void SoundSlot::deleteStaged() const
{
    DeleteSoundFiles(stagedBase());
}

QString SoundSlot::ownBase(const QString &folder) const
{
    return JoinPath(folder, m_baseName);
}

QString SoundSlot::stagedBase() const
{
    return JoinPath(stagingFolder(), m_baseName);
}

} // namespace vornik
