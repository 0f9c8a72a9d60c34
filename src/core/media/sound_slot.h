#pragma once

#include "core/media/media_slot.h"

namespace vornik {

// One sound of an editor: a base name, under which the sound lies in the slot's folder and is
// staged in its window's staging folder, each time with the extension of the file the user picked.
class SoundSlot final : public MediaSlot {
public:
    SoundSlot(QString baseName, QString stagingFolder, std::unique_ptr<MediaPlayer> player);

    const QString &baseName() const { return m_baseName; }
    // A slot named after what it belongs to (a map's track bears the map's name) takes the name of
    // the one it is opened for. Files staged under an earlier name still go when the slot closes.
    void setBaseName(const QString &baseName) { m_baseName = baseName; }

private:
    // Found by the sound extension order.
    QString findIn(const QString &folder) const override;
    // The base name with the pending file's extension in lower case (the finding rule only knows
    // lower case).
    QString savedPath(const QString &folder, const QString &pending) const override;
    void deleteIn(const QString &folder, const QString &kept) const override;
    // The base name with the picked file's extension as it is.
    QString stagedPath(const QString &pickedPath) const override;
    void deleteStaged() const override;

    QString ownBase(const QString &folder) const;
    QString stagedBase() const;

    QString m_baseName;
};

} // namespace vornik
