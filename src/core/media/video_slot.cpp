/*
 * Keeps a video object's clip under one fixed name, both in the object folder and in the staging
 * folder, so neither the picked nor the pending path ever shapes a file name and each place holds
 * at most one clip.
 */
#include "core/media/video_slot.h"

#include "core/project/names.h"
#include "core/project/paths.h"

#include <QFile>

namespace vornik {

namespace {

QString ObjectVideo(const QString &objectFolder)
{
    return JoinPath(objectFolder, names::kObjectVideo);
}

} // namespace

VideoSlot::VideoSlot(QString stagingFolder, std::unique_ptr<MediaPlayer> player)
    : MediaSlot(std::move(stagingFolder), std::move(player))
{
}

QString VideoSlot::findIn(const QString &objectFolder) const
{
    const QString clip = ObjectVideo(objectFolder);
    // An empty path means the folder holds no clip.
    return QFile::exists(clip) ? clip : QString();
}

QString VideoSlot::savedPath(const QString &objectFolder, const QString &) const
{
    return ObjectVideo(objectFolder);
}

void VideoSlot::deleteIn(const QString &objectFolder, const QString &kept) const
{
    const QString clip = ObjectVideo(objectFolder);
    // The path is fixed, so the call either removes the only clip or, when that clip is the one
    // kept, leaves it.
    if (clip != kept)
        QFile::remove(clip);
}

QString VideoSlot::stagedPath(const QString &) const
{
    return stagedFile();
}

void VideoSlot::deleteStaged() const
{
    // The result is not checked, so a staged clip that cannot be removed stays.
    QFile::remove(stagedFile());
}

QString VideoSlot::stagedFile() const
{
    return JoinPath(stagingFolder(), names::kObjectVideo);
}

} // namespace vornik
