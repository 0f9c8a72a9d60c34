#pragma once

#include "core/media/media_slot.h"

namespace vornik {

// The video clip of a video object: one file of a fixed name, "Видео.avi", in the object folder,
// staged under the same name in its window's staging folder whatever the picked file was called.
class VideoSlot final : public MediaSlot {
public:
    VideoSlot(QString stagingFolder, std::unique_ptr<MediaPlayer> player);

private:
    QString findIn(const QString &objectFolder) const override;
    QString savedPath(const QString &objectFolder, const QString &pending) const override;
    void deleteIn(const QString &objectFolder, const QString &kept) const override;
    QString stagedPath(const QString &pickedPath) const override;
    void deleteStaged() const override;

    QString stagedFile() const;
};

} // namespace vornik
